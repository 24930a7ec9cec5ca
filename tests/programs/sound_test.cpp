// What the two programs really send to the loudspeakers.
#include <csignal>

#include "tests/programs/player.h"
#include "tests/programs/recorder.h"
#include "tests/programs/sound_server.h"

namespace {

constexpr int usual_rate = 48000;
// Peaks from 0.001 up to just under 0.03 count neither as sound nor as silence.
constexpr double audible = 0.03;
constexpr double inaudible = 0.001;

// The values are bits: 1 | 2 gives 3, which is both. The last one follows as 4, so no mixture of
// left and right can equal it.
enum Channels { silence = 0, left = 1, right = 2, both = left | right, unclear };

// One faint channel spoils the whole result: peaks of 0.5 and 0.01 are unclear, while 0.5 and
// 0.0005 are left. A sound that is dying away is thus never taken for a clean left or right.
Channels channels_of(Level level) {
    const auto is_faint = [](double peak) { return peak >= inaudible && peak < audible; };
    if (is_faint(level.left) || is_faint(level.right)) return unclear;
    return static_cast<Channels>((level.left >= audible ? left : 0) |
                                 (level.right >= audible ? right : 0));
}

class Sound : public Player {
protected:
    void start_server(int rate = usual_rate) {
        // The server comes before the recorder, which connects to it.
        set_sound_device("type pulse");
        server.emplace(home, variables(), rate);
        recorder.emplace(home, variables(), rate);
    }

    // Waits for a whole second that sounds on just these channels.
    void hear(Channels expected) {
        // The level outlives the lambda so that the message can show the last second heard. A
        // failure recorded earlier ends the wait at once, for there is no point in waiting out the
        // time limit again.
        Level level;
        EXPECT_TRUE(eventually([&] {
            return channels_of(level = recorder->listen(1)) == expected || HasFailure();
        })) << "expected "
            << expected << ", heard " << level.left << " and " << level.right;
    }

    Channels heard_playing(const std::string& move) {
        // The mark is set before the move, so that a sound starting together with it falls within
        // the second examined.
        const std::size_t start = recorder->mark();
        play(move);
        return channels_of(recorder->since(start, 1));
    }

    void turn_down(const std::string& volume_key) {
        // Twelve presses in steps of 15 out of 255, the first expected to show 165 * 100 / 255 =
        // 64 % and the last 0 %. Waiting for each text keeps the presses from running ahead of the
        // program.
        for (int volume = 165; volume >= 0; volume -= 15) {
            press(volume_key);
            const std::string text = std::to_string(volume * 100 / 255) + " %";
            see(text);
        }
    }

    void start_the_tests_of_setup(const std::string& config) {
        folder.write("sound.cfg", config);
        start({"./setup"});
        click("Test Settings");
    }

    // Escape is sent only once the channels have been heard, and it lets setup go on to its next
    // message. Successive calls must therefore follow setup's own order.
    void hear_test(const std::string& message, Channels expected) {
        see(message);
        hear(expected);
        answer(message, "Escape");
    }

    // Declared before the recorder and so destroyed after it: the recorder never outlives its
    // server.
    std::optional<SoundServer> server;
    std::optional<Recorder> recorder;
};

TEST_F(Sound, TheGameIsHeardAtOnceAndItsKeysSilenceIt) {
    start_server();
    start_game();
    // With this volume at zero the music must still sound; only F3 silences that. The silent move
    // further down then shows that F1 governs the sounds of the moves.
    turn_down("F1");
    hear(both);
    turn_down("F3");
    hear(silence);
    EXPECT_EQ(heard_playing("e2e4"), silence);
    // Six steps back up, from 15 * 100 / 255 = 5 % to 90 * 100 / 255 = 35 %. The music stays at
    // zero, so what is heard next can only be the move.
    for (const char* text : {"5 %", "11 %", "17 %", "23 %", "29 %", "35 %"}) {
        press("F2");
        see(text);
    }
    EXPECT_EQ(heard_playing("e7e5"), both);
    EXPECT_EQ(errors(), "");
}

TEST_F(Sound, EachAmbienceHasItsMusicEvenWithoutADigitalCard) {
    start_server();
    folder.write("sound.cfg", "digi_card = 0\nmidi_card = 1\n");
    start_game();
    hear(both);
    for (const T_AMBIANCES next : {NATURA, XFILES}) {
        click(CHANGER_AMBIENCE);
        expect_ambience(next);
        see_game("");
        recorder->listen(1);  // lets the last piece die away
        hear(both);
    }
    turn_down("F3");
    hear(silence);
    EXPECT_EQ(heard_playing("e2e4"), silence);
}

TEST_F(Sound, FlipStereoSwapsTheChannelsAndNoMidiCardMeansNoTune) {
    start_server();
    start_the_tests_of_setup("digi_card = 6\nmidi_card = 0\nflip_pan = 1\n");
    // With flip_pan the message and the channel disagree on purpose; the centre sounds on both
    // sides either way.
    hear_test("Playing left channel", right);
    hear_test("Playing right channel", left);
    hear_test("Playing center channel", both);
    // The message still appears without a MIDI card, but nothing may sound.
    hear_test("Playing Midi", silence);
}

// Suspended while nothing uses it: PipeWire 0.3 would lose channels of any stream, ours or not.
TEST_F(Sound, TheGameOutlastsASuspendedOutputAndLeavesAFrozenServer) {
    start_server();
    recorder.reset();
    // An optional that holds an empty string is still true, so this tests that the command
    // succeeded, not that it printed something.
    ASSERT_TRUE(server->pactl({"suspend-sink", "out", "1"}));
    start_game();
    ASSERT_TRUE(server->pactl({"suspend-sink", "out", "0"}));
    recorder.emplace(home, variables(), usual_rate);
    recorder->listen(1);  // what was already on its way
    hear(both);

    // A stopped server no longer answers its clients, yet the game must still close and exit with
    // 0.
    server->signal(SIGSTOP);
    click(QUITTER);
    answer("de vouloir quitter", "o");
    EXPECT_EQ(program->status(), 0);
}

TEST_F(Sound, SetupReportsAFrozenServerAndPlaysOnceItIsBack) {
    start_server();
    folder.write("sound.cfg", "digi_card = 6\n");
    start({"./setup"});
    see("SoundBlaster 16");
    server->signal(SIGSTOP);
    click("Test Settings");
    answer("This computer has no working sound output", "Escape");

    // The same setup process goes on: its second attempt must succeed without a restart.
    server->signal(SIGCONT);
    recorder->listen(1);
    click("Test Settings");
    hear_test("Playing left channel", left);
}

// The pair holds the mixing rate of the program, then the rate of the server.
class SoundAtRate : public Sound, public testing::WithParamInterface<std::tuple<int, int>> {};

TEST_P(SoundAtRate, SetupPlaysEachChannelAndTheTune) {
    const auto [mixing_rate, server_rate] = GetParam();
    start_server(server_rate);
    start_the_tests_of_setup("sb_freq = " + std::to_string(mixing_rate));
    hear_test("Playing left channel", left);
    // The short list gives each stream's sample format, such as "11906Hz", which shows that the
    // program's own rate reached the server unchanged. If pactl fails, the empty text makes the
    // search fail too.
    const std::string streams = server->pactl({"list", "short", "sink-inputs"}).value_or("");
    EXPECT_NE(streams.find(std::to_string(mixing_rate) + "Hz"), std::string::npos);
    hear_test("Playing right channel", right);
    hear_test("Playing center channel", both);
    // The centre sample sounds on both channels, just as the tune does, so its tail could pass for
    // the tune if the test listened at once.
    see("Playing Midi");
    recorder->listen(0.5);  // lets the sample die away
    hear_test("Playing Midi", both);
    hear(silence);
}

// Four mixing rates with two server rates make eight cases.
INSTANTIATE_TEST_SUITE_P(Every, SoundAtRate,
                         testing::Combine(testing::Values(11906, 16129, 22727, 45454),
                                          testing::Values(44100, 48000)));

}  // namespace
