/*
 * Works the sound setup program through its window and checks the sound.cfg that it leaves. While
 * the program is open, an existing sound.cfg is out of the way and its contents are in sound.bak,
 * or in memory if that cannot be written. Leaving must either save the new values or put the old
 * bytes back, and the tests block one file or the other with a folder to reach the failures. Files
 * are read after status has seen the program end, except where its behaviour while running is the
 * point.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>

#include "tests/programs/desktop.h"

namespace {

namespace fs = std::filesystem;

constexpr Point digi_button{120, 82}, midi_button{520, 82}, frequency_button{120, 242};
constexpr Point base_address{150, 114}, midi_port{550, 114};

// Has a comment, CR LF line ends, missing keys and no final line break, so a file put back can be
// told from one that the program has written anew.
const std::string old_config =
    "# by hand\r\ndigi_card = 5\r\nsb_freq = 45454\r\nsb_irq = 10\r\nflip_pan = 1";

// The nine lines, from their values.
std::string config(const std::vector<std::string>& values) {
    const char* keys[] = {"digi_card", "midi_card", "flip_pan", "sb_port", "sb_dma",
                          "sb_irq",    "sb_freq",   "fm_port",  "mpu_port"};
    std::string text;
    // Fewer values give just the first lines, which serves to compare the start of a file.
    for (std::size_t i = 0; i < values.size(); ++i) {
        text.append(keys[i]).append(" = " + values[i] + '\n');
    }
    return text;
}

class SetupProgram : public Desktop {
protected:
    void open(const Process::Words& command = {"./setup"}) {
        start(command);
        see("Mixing Frequency:");
    }

    void double_click(const std::string& entry) {
        xdotool(move_to(see(entry)) + "click --repeat 2 --delay 80 1");
    }

    // Clicking a field past the end of its text puts the caret there.
    void retype(Point field, const std::string& text, const std::string& result) {
        xdotool(move_to(field) + "click 1");
        ASSERT_TRUE(eventually([&] {
            // Three BackSpaces empty a field of up to three characters. The whole entry is
            // repeated until the result shows, so a key that came too early does no harm.
            press("End BackSpace BackSpace BackSpace");
            xdotool("type " + text);
            return screenshot().find(result, text_font).has_value();
        }));
    }

    void leave(const std::string& button) {
        click(button);
        EXPECT_EQ(program->status(), 0);
        // Asks for a regular file because obstruct may have put a folder of that name there.
        EXPECT_FALSE(fs::is_regular_file(folder.path("sound.bak")));
    }

    // Not even root can write a file where a folder stands.
    void obstruct(const std::string& name) {
        fs::remove(folder.path(name));
        fs::create_directory(folder.path(name));
    }

    void detect_the_card() {
        press("a");
        see("SoundBlaster 16");
    }
};

TEST_F(SetupProgram, RefusesAnUnknownOptionAndAMissingDisplay) {
    start({"./setup", "-NODETECT"});
    EXPECT_EQ(program->status(), 1);
    EXPECT_EQ(output(),
              "setup [options]\n\nValid options are:\n"
              "       -nodetect       Bypasses automatic soundcard detection on startup\n");
    display_name = "";
    start({"./setup"});
    EXPECT_EQ(program->status(), 1);
    EXPECT_THAT(output(), testing::MatchesRegex("Error setting graphics mode\n.+\n"));
}

TEST_F(SetupProgram, SavesItsInitialValues) {
    open();
    click(frequency_button);
    answer("Frequency cannot be changed", "Escape");
    leave("Exit and Save");
    EXPECT_EQ(folder.read("sound.cfg"), config({"0", "0", "0", "220", "1", "7", "0", "388", ""}));
}

TEST_F(SetupProgram, SavesWhatIsChosenAndTyped) {
    open();
    click(digi_button);
    double_click("SoundBlaster Pro");
    see("22727");
    click(frequency_button);
    click("16129 (486)");
    EXPECT_FALSE(screenshot().find("45454", text_font));
    constexpr RGB highlight{63, 63, 63, 0};
    // The highlight shows that the click has been taken. Escape then closes the list but keeps the
    // choice, as the 16129 saved below confirms.
    ASSERT_TRUE(eventually([&] { return screenshot().has(390, 113, highlight); }));
    answer("(486-DX2)", "Escape");
    click(midi_button);
    double_click("MPU-401");
    see_no("Dual OPL2");
    // The field holds three characters, so the f typed last is dropped.
    retype(base_address, "2a0f", "2a0");
    retype(midi_port, "330", "330");
    click("Flip Stereo:");
    leave("Exit and Save");
    EXPECT_EQ(folder.read("sound.cfg"),
              config({"5", "6", "1", "2a0", "1", "7", "16129", "", "330"}));
}

TEST_F(SetupProgram, ANamedCardThatIsMissingFailsWithItsReason) {
    open();
    click(midi_button);
    double_click("SB Midi");
    see_no("Dual OPL2");
    click("Test Settings");
    see("Sound Initialization Failed!");
    answer("This computer has no MIDI port", "Escape");
    // Read while the program is still open: testing the settings writes them to sound.cfg. There
    // was no such file at the start, so leaving without saving must remove it.
    EXPECT_EQ(folder.read("sound.cfg"), config({"0", "5", "0", "388", "1", "7", "0", "388", ""}));

    click(digi_button);
    double_click("SoundBlaster 16");
    see("45454");
    click("Test Settings");
    answer("This computer has no working sound output", "Escape");
    leave("Exit Without Saving");
    EXPECT_EQ(folder.read("sound.cfg"), std::nullopt);
}

TEST_F(SetupProgram, DetectsNothingAndThenTheCard) {
    open();
    click("Autodetect Settings");
    see("ffffffff");
    leave("Exit and Save");
    // Only the two cards are compared, since a failed detection may change the values after them.
    EXPECT_THAT(*folder.read("sound.cfg"), testing::StartsWith(config({"0", "0"})));

    set_sound_device("type null");
    open();
    detect_the_card();
    leave("Exit and Save");
    EXPECT_EQ(folder.read("sound.cfg"),
              config({"6", "4", "0", "220", "1", "7", "16129", "388", ""}));
}

TEST_F(SetupProgram, ShowsTheConfigurationFoundUnlessToldNotTo) {
    set_sound_device("type null");
    folder.write("sound.cfg", old_config);
    // With detection off, the MIDI card that the file does not name stays at None. The word after
    // the option has no effect.
    open({"./setup", "-nodetect", "ignored"});
    see("None");
    EXPECT_EQ(folder.read("sound.bak"), old_config);
    close_window();
    EXPECT_EQ(program->status(), 0);

    open();
    leave("Exit and Save");
    // Card 5, flip_pan and sb_irq come from the old file, and detection adds MIDI card 4. The
    // 45454 becomes 22727, the figure shown when a SoundBlaster Pro is chosen.
    EXPECT_EQ(folder.read("sound.cfg"),
              config({"5", "4", "1", "220", "1", "10", "22727", "388", ""}));
}

TEST_F(SetupProgram, PutsTheConfigurationBackWithOrWithoutABackup) {
    set_sound_device("type null");
    folder.write("sound.cfg", old_config);
    for (const bool backup_fails : {false, true}) {
        if (backup_fails) obstruct("sound.bak");
        open({"./setup", "-nodetect"});
        detect_the_card();
        // sound.cfg is gone while the program runs, even in the second round, where a folder
        // blocks sound.bak and the old contents can only be in memory.
        EXPECT_EQ(folder.read("sound.cfg"), std::nullopt);
        leave("Exit Without Saving");
        EXPECT_EQ(folder.read("sound.cfg"), old_config);
    }
}

TEST_F(SetupProgram, PutsTheConfigurationBackWhenInterrupted) {
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
        folder.write("sound.cfg", old_config);
        open();
        click("Test Settings");
        see("Playing left channel");
        program->signal(number);
        // A negative status means that the signal itself ended the program, yet the old file must
        // be back by then.
        EXPECT_EQ(program->status(), -number);
        EXPECT_EQ(folder.read("sound.cfg"), old_config);
        EXPECT_EQ(folder.read("sound.bak"), std::nullopt);
    }
}

TEST_F(SetupProgram, RecoversTheBackupOfAnInterruptedRun) {
    // A backup with no sound.cfg beside it is what a run cut short leaves behind.
    folder.write("sound.bak", old_config);
    open();
    leave("Exit Without Saving");
    EXPECT_EQ(folder.read("sound.cfg"), old_config);
}

TEST_F(SetupProgram, SaysWhenItCannotWriteAndKeepsTheBackup) {
    folder.write("sound.cfg", old_config);
    open();
    // Done after open, when the old file has already been moved to sound.bak.
    obstruct("sound.cfg");
    for (const char* button : {"Exit and Save", "Test Settings"}) {
        click(button);
        answer("Cannot write sound.cfg!", "Escape");
    }
    // leave will not do here, as it expects status 0 and no backup left over.
    click("Exit Without Saving");
    answer("Its old contents are in sound.bak.", "Escape");
    EXPECT_EQ(program->status(), 1);
    EXPECT_EQ(folder.read("sound.bak"), old_config);
}

TEST_F(SetupProgram, StaysOpenWhileItHoldsTheOnlyCopy) {
    folder.write("sound.cfg", old_config);
    // Blocked before the start, so no backup can be made and the program holds the only copy.
    obstruct("sound.bak");
    open();
    obstruct("sound.cfg");
    click("Exit Without Saving");
    answer("Cannot restore sound.cfg!", "Escape");
    // With the folder gone, a second attempt to leave can write the old contents back.
    fs::remove(folder.path("sound.cfg"));
    leave("Exit Without Saving");
    EXPECT_EQ(folder.read("sound.cfg"), old_config);
}

}  // namespace
