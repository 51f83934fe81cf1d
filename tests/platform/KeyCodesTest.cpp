/*
 * Tests how Qt key events become the game's key codes. VirtualKeyCode maps a Qt key, a keypad flag
 * and a scan code to a numeric code, where 0 means none. ShiftBits packs the Shift, Control and
 * Alt modifiers into bits. TranslateKeyEvent combines both into a stroke, and drops auto-repeated
 * releases and keys without a code.
 */
#include "platform/KeyCodes.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

namespace kestrov {
namespace {

// Qt's argument order is type, key, modifiers, native scan code, native virtual key, native
// modifiers, text, auto-repeat. The two native fields are left 0.
QKeyEvent Event(QEvent::Type type, int key, Qt::KeyboardModifiers mods = Qt::NoModifier,
                bool autoRepeat = false, quint32 scanCode = 0, const QString& text = QString())
{
    return QKeyEvent(type, key, mods, scanCode, 0, 0, text, autoRepeat);
}

struct CodeCase {
    const char* name;
    int qtKey;
    bool keypad;
    quint32 scanCode;
    int code;
};

// Lets gtest name a failing case by its name field.
void PrintTo(const CodeCase& c, std::ostream* os) { *os << c.name; }

class VirtualKeys : public ::testing::TestWithParam<CodeCase> {};

TEST_P(VirtualKeys, MapToTheGamesCodes)
{
    const CodeCase& c = GetParam();
    EXPECT_EQ(VirtualKeyCode(c.qtKey, c.keypad, c.scanCode), c.code);
}

// The keypad flag splits + and − (107 and 109) from the main-row keys (187 and 189), and gives
// keypad digits their own codes (2 → 98). Main-row digit scan codes 10..19 recover the digit under
// a shifted symbol (11 → 50, 19 → 48). Without a scan code, the symbol itself is mapped.
INSTANTIATE_TEST_SUITE_P(
    Keys, VirtualKeys,
    ::testing::Values(
        CodeCase{"letter_A", Qt::Key_A, false, 38, 65}, CodeCase{"letter_Z", Qt::Key_Z, false, 0, 90},
        CodeCase{"digit_1", Qt::Key_1, false, 10, 49}, CodeCase{"digit_9", Qt::Key_9, false, 0, 57},
        // Shift turns the digit row into symbols: its place still gives the digit.
        CodeCase{"shift_2_by_scan_code", Qt::Key_At, false, 11, 50},
        CodeCase{"shift_0_by_scan_code", Qt::Key_ParenRight, false, 19, 48},
        CodeCase{"shift_9_by_symbol", Qt::Key_ParenLeft, false, 0, 57},
        CodeCase{"shift_1_by_symbol", Qt::Key_Exclam, false, 0, 49},
        CodeCase{"shift_8_by_symbol", Qt::Key_Asterisk, false, 0, 56},
        CodeCase{"plus_main", Qt::Key_Plus, false, 0, 187}, CodeCase{"equal_main", Qt::Key_Equal, false, 21, 187},
        CodeCase{"plus_keypad", Qt::Key_Plus, true, 86, 107},
        CodeCase{"minus_main", Qt::Key_Minus, false, 20, 189},
        CodeCase{"underscore_main", Qt::Key_Underscore, false, 20, 189},
        CodeCase{"minus_keypad", Qt::Key_Minus, true, 82, 109},
        CodeCase{"keypad_digit", Qt::Key_2, true, 88, 98},
        CodeCase{"keypad_arrow", Qt::Key_Left, true, 83, 37},
        CodeCase{"left", Qt::Key_Left, false, 0, 37}, CodeCase{"up", Qt::Key_Up, false, 0, 38},
        CodeCase{"right", Qt::Key_Right, false, 0, 39}, CodeCase{"down", Qt::Key_Down, false, 0, 40},
        CodeCase{"page_up", Qt::Key_PageUp, false, 0, 33}, CodeCase{"page_down", Qt::Key_PageDown, false, 0, 34},
        CodeCase{"space", Qt::Key_Space, false, 0, 32}, CodeCase{"return", Qt::Key_Return, false, 0, 13},
        CodeCase{"keypad_enter", Qt::Key_Enter, true, 0, 13}, CodeCase{"escape", Qt::Key_Escape, false, 0, 27},
        CodeCase{"f1", Qt::Key_F1, false, 0, 112}, CodeCase{"unknown", Qt::Key_Launch0, false, 0, 0}),
    [](const ::testing::TestParamInfo<CodeCase>& info) { return std::string(info.param.name); });

TEST(KeyCodes, ShiftBits)
{
    // Shift is bit 1, Control bit 2 and Alt bit 4; the keypad modifier adds nothing, so all four
    // give 7.
    EXPECT_EQ(ShiftBits(Qt::NoModifier), 0);
    EXPECT_EQ(ShiftBits(Qt::ShiftModifier), 1);
    EXPECT_EQ(ShiftBits(Qt::ControlModifier | Qt::AltModifier), 6);
    EXPECT_EQ(ShiftBits(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::KeypadModifier), 7);
}

TEST(KeyCodes, LettersIgnoreShiftAndCapsLock)
{
    // Caps Lock or Shift: Qt reports the same key, only the text differs.
    const auto lower = TranslateKeyEvent(Event(QEvent::KeyPress, Qt::Key_S, Qt::NoModifier, false, 39, "s"));
    const auto upper = TranslateKeyEvent(Event(QEvent::KeyPress, Qt::Key_S, Qt::ShiftModifier, false, 39, "S"));
    ASSERT_TRUE(lower && upper);
    EXPECT_EQ(lower->code, 83);
    EXPECT_EQ(upper->code, 83);
    // The code ignores Shift, which is reported on its own in the shift bits.
    EXPECT_EQ(upper->shift, ShiftBit);
}

TEST(KeyCodes, KeypadPlusComesWithItsOwnCode)
{
    const auto stroke = TranslateKeyEvent(Event(QEvent::KeyPress, Qt::Key_Plus, Qt::KeypadModifier | Qt::AltModifier));
    ASSERT_TRUE(stroke);
    EXPECT_EQ(stroke->code, vk::Add);
    // The keypad modifier picks the code, and only Alt shows in the shift bits.
    EXPECT_EQ(stroke->shift, AltBit);
}

TEST(KeyCodes, AutoRepeatedPressIsKeptItsReleaseIsDropped)
{
    const auto press = TranslateKeyEvent(Event(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, true));
    ASSERT_TRUE(press);
    EXPECT_EQ(press->code, vk::Up);
    EXPECT_TRUE(press->autoRepeat);
    // An auto-repeated release gives no stroke, while a plain release of the same key does.
    EXPECT_FALSE(TranslateKeyEvent(Event(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier, true)));
    const auto release = TranslateKeyEvent(Event(QEvent::KeyRelease, Qt::Key_Up));
    ASSERT_TRUE(release);
    EXPECT_EQ(release->code, vk::Up);
}

TEST(KeyCodes, KeysWithoutCodeAreDropped)
{
    // A key that maps to code 0 gives no stroke.
    EXPECT_FALSE(TranslateKeyEvent(Event(QEvent::KeyPress, Qt::Key_Launch0)));
}

} // namespace
} // namespace kestrov
