#pragma once
// The keyboard as the game sees it: Windows-style virtual-key codes and the
// shift bits 1 Shift, 2 Ctrl, 4 Alt. Every Qt key event the game handles is
// translated here, in one place:
//  - letters give the code of the capital letter (65..90) whatever Shift and
//    Caps Lock say;
//  - the digit row gives 48..57 also with Shift held (Qt reports the symbol
//    then): by the key's X11/evdev scan code, or else by the symbol of the
//    US layout;
//  - "+" is 187 on the main keyboard ("=" / "+" key) and 107 on the keypad,
//    "-" is 189 and 109; keypad digits are 96..105;
//  - Enter and keypad Enter are both 13.
// X11 delivers a held key as release+press pairs flagged auto-repeat: a
// repeated press is a press like any other, a repeated release is dropped.

#include <Qt>
#include <QtGlobal>
#include <optional>

class QKeyEvent;

namespace kestrov {

namespace vk {
constexpr int Back = 8;
constexpr int Tab = 9;
constexpr int Return = 13;
constexpr int ShiftKey = 16;
constexpr int ControlKey = 17;
constexpr int Menu = 18;        // Alt
constexpr int Pause = 19;
constexpr int Capital = 20;     // Caps Lock
constexpr int Escape = 27;
constexpr int Space = 32;
constexpr int Prior = 33;       // Page Up
constexpr int Next = 34;        // Page Down
constexpr int End = 35;
constexpr int Home = 36;
constexpr int Left = 37;
constexpr int Up = 38;
constexpr int Right = 39;
constexpr int Down = 40;
constexpr int Insert = 45;
constexpr int Delete = 46;
constexpr int Key0 = 48;        // digits 48..57
constexpr int KeyA = 65;        // letters 65..90
constexpr int Numpad0 = 96;     // keypad digits 96..105
constexpr int Multiply = 106;
constexpr int Add = 107;        // keypad +
constexpr int Subtract = 109;   // keypad -
constexpr int Decimal = 110;
constexpr int Divide = 111;
constexpr int F1 = 112;         // F1..F12: 112..123
constexpr int NumLock = 144;
constexpr int Scroll = 145;
constexpr int OemSemicolon = 186;
constexpr int OemPlus = 187;    // main keyboard "=" / "+"
constexpr int OemComma = 188;
constexpr int OemMinus = 189;   // main keyboard "-" / "_"
constexpr int OemPeriod = 190;
constexpr int OemSlash = 191;
constexpr int OemTilde = 192;
constexpr int OemOpenBracket = 219;
constexpr int OemBackslash = 220;
constexpr int OemCloseBracket = 221;
constexpr int OemQuote = 222;

constexpr int LetterCode(char capital) { return capital; }
} // namespace vk

// Shift bits as the key handlers receive them.
constexpr int ShiftBit = 1;
constexpr int CtrlBit = 2;
constexpr int AltBit = 4;

// One key event in the game's terms.
struct KeyStroke {
    int code = 0;     // virtual-key code
    int shift = 0;    // ShiftBit | CtrlBit | AltBit
    bool autoRepeat = false;
};

// The virtual-key code of a Qt key (Qt::Key), given whether it came from the
// keypad and the key's native scan code (0 when unknown). 0 for a key the
// game has no code for.
int VirtualKeyCode(int qtKey, bool keypad, quint32 nativeScanCode = 0);

// The shift bits of Qt's modifier flags.
int ShiftBits(Qt::KeyboardModifiers modifiers);

// A key press or release of the window in the game's terms; nothing for a key
// without a code and for an auto-repeated release.
std::optional<KeyStroke> TranslateKeyEvent(const QKeyEvent& event);

} // namespace kestrov
