// The game's interface without a display or a clock: `screen` is a bitmap and no wait takes time.
#pragma once

#include <gtest/gtest.h>

class EnMemoire : public testing::Test {
protected:
    static void SetUpTestSuite();

    // The number of error cues since the last call.
    static int Signaux_d_erreur();
};
