#include "tests/support/en_memoire.h"

#include <cerrno>
#include <filesystem>
#include <utility>

#include "interface/ambience.h"
#include "interface/ressources.h"
#include "platform/clock.h"

namespace {

int Signaux = 0;

}  // namespace

// Only the error cue waits for this long.
std::chrono::microseconds platform::real_time(std::chrono::microseconds wait) {
    if (wait == std::chrono::milliseconds(75)) ++Signaux;
    return {};
}

// Allegro would want its timer for the music.
extern "C" int __wrap_play_midi(MIDI* /*Morceau*/, int /*En_boucle*/) {
    return 0;
}

void EnMemoire::SetUpTestSuite() {
    if (screen) return;
    ASSERT_EQ(install_allegro(SYSTEM_NONE, &errno, nullptr), 0);
    screen = create_bitmap(640, 480);
    std::filesystem::current_path(QUELVANE_STAGE);
    Charger_une_ambience(MEDIEVAL, nullptr);
}

int EnMemoire::Signaux_d_erreur() {
    return std::exchange(Signaux, 0);
}
