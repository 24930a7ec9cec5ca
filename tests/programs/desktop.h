// A private desktop on which a test uses one of the programs as a person would.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "tests/programs/picture.h"
#include "tests/programs/process.h"
#include "tests/support/scratch.h"

struct _XDisplay;

class Desktop : public testing::Test {
protected:
    // Where the pointer rests after each gesture: in the window, and over no text.
    static constexpr Point parking{446, 2};

    void SetUp() override;
    void TearDown() override;

    // What ALSA's default device is. At first there is none.
    void set_sound_device(const std::string& definition) const;
    Process::Words variables() const;

    // Starts a program of `folder`, from there or from one of its subfolders.
    void start(const Process::Words& command, const std::string& subfolder = "");
    std::string output() const { return home.read("output").value_or(""); }
    std::string errors() const { return home.read("errors").value_or(""); }

    Picture screenshot() const;
    // Waits for a text to be on the screen, and gives its middle; or waits for it to be gone.
    Point see(const std::string& text) const;
    void see_no(const std::string& text) const;

    void xdotool(const std::string& script) const;
    static std::string move_to(Point point);
    // Clicks are instant, as a touchpad's are.
    void click(Point point) const;
    void click(const std::string& caption) const { click(see(caption)); }
    void press(const std::string& keys) const { xdotool("key " + keys); }
    // Waits for a question, answers it with a key, and waits for it to go.
    void answer(const std::string& question, const std::string& keys) const;
    void close_window() const;

    Scratch home;
    Scratch folder;  // links to the programs and their data files
    const FONT* text_font = nullptr;
    std::string display_name;
    std::unique_ptr<Process> program;

private:
    std::unique_ptr<Process> server;
    _XDisplay* display = nullptr;
};
