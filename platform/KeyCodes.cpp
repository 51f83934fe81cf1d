/*
 * Translates Qt key events into Windows-style virtual-key codes and shift bits. TranslateKeyEvent
 * drops repeated releases. VirtualKeyCode then tries keypad keys, then the digit row by scan code,
 * then the main-key table, which ends with the US-layout shifted digits. A result of 0 drops the
 * event.
 */
#include "platform/KeyCodes.h"

#include <QKeyEvent>

namespace kestrov {

namespace {

// X11 and evdev keycodes of the digit row "1".."9", "0" (evdev 2..11 plus 8).
constexpr quint32 ScanDigit1 = 10;
constexpr quint32 ScanDigit0 = 19;

// Example: scan code 10 gives (0 + 1) % 10 = 1, code 49; scan code 19 gives 10 % 10 = 0, code 48,
// since the row ends with 0. Codes outside 10..19 give 0, so the caller falls back to the Qt key.
int DigitRowByScanCode(quint32 scanCode)
{
    if (scanCode < ScanDigit1 || scanCode > ScanDigit0)
        return 0;
    return vk::Key0 + static_cast<int>((scanCode - ScanDigit1 + 1) % 10);
}

// What Shift turns the digit row into on the US layout.
int DigitRowBySymbol(int qtKey)
{
    // Used only when the scan code did not place the key, so Shift+1 reported as Key_Exclam still
    // gives 49.
    switch (qtKey) {
    case Qt::Key_ParenRight: return vk::Key0;
    case Qt::Key_Exclam: return vk::Key0 + 1;
    case Qt::Key_At: return vk::Key0 + 2;
    case Qt::Key_NumberSign: return vk::Key0 + 3;
    case Qt::Key_Dollar: return vk::Key0 + 4;
    case Qt::Key_Percent: return vk::Key0 + 5;
    case Qt::Key_AsciiCircum: return vk::Key0 + 6;
    case Qt::Key_Ampersand: return vk::Key0 + 7;
    case Qt::Key_Asterisk: return vk::Key0 + 8;
    case Qt::Key_ParenLeft: return vk::Key0 + 9;
    default: return 0;
    }
}

int KeypadKey(int qtKey)
{
    // Keypad digits come as Qt::Key_0..9 with KeypadModifier and map to 96..105; Key_7 gives 103.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return vk::Numpad0 + (qtKey - Qt::Key_0);
    switch (qtKey) {
    case Qt::Key_Plus: return vk::Add;
    case Qt::Key_Minus: return vk::Subtract;
    case Qt::Key_Asterisk: return vk::Multiply;
    case Qt::Key_Slash: return vk::Divide;
    case Qt::Key_Period:
    case Qt::Key_Comma: return vk::Decimal;
    default: return 0; // arrows, Enter, Home ... as on the main keyboard
    }
}

int MainKey(int qtKey)
{
    // Qt reports letters as the capital's code whatever the case, so one range covers them: Key_C
    // gives 67.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return vk::KeyA + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return vk::Key0 + (qtKey - Qt::Key_0);
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return vk::F1 + (qtKey - Qt::Key_F1);
    // A key and its shifted symbol share one code: both ';' and ':' give 186, so Shift does not
    // change the code.
    switch (qtKey) {
    case Qt::Key_Backspace: return vk::Back;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return vk::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter: return vk::Return;
    case Qt::Key_Shift: return vk::ShiftKey;
    case Qt::Key_Control: return vk::ControlKey;
    case Qt::Key_Alt: return vk::Menu;
    case Qt::Key_Pause: return vk::Pause;
    case Qt::Key_CapsLock: return vk::Capital;
    case Qt::Key_Escape: return vk::Escape;
    case Qt::Key_Space: return vk::Space;
    case Qt::Key_PageUp: return vk::Prior;
    case Qt::Key_PageDown: return vk::Next;
    case Qt::Key_End: return vk::End;
    case Qt::Key_Home: return vk::Home;
    case Qt::Key_Left: return vk::Left;
    case Qt::Key_Up: return vk::Up;
    case Qt::Key_Right: return vk::Right;
    case Qt::Key_Down: return vk::Down;
    case Qt::Key_Insert: return vk::Insert;
    case Qt::Key_Delete: return vk::Delete;
    case Qt::Key_NumLock: return vk::NumLock;
    case Qt::Key_ScrollLock: return vk::Scroll;
    case Qt::Key_Semicolon:
    case Qt::Key_Colon: return vk::OemSemicolon;
    // On the main keyboard '+' gives 187 here; a keypad '+' never reaches this case because
    // KeypadKey answers first.
    case Qt::Key_Equal:
    case Qt::Key_Plus: return vk::OemPlus;
    case Qt::Key_Comma:
    case Qt::Key_Less: return vk::OemComma;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return vk::OemMinus;
    case Qt::Key_Period:
    case Qt::Key_Greater: return vk::OemPeriod;
    case Qt::Key_Slash:
    case Qt::Key_Question: return vk::OemSlash;
    case Qt::Key_QuoteLeft:
    case Qt::Key_AsciiTilde: return vk::OemTilde;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft: return vk::OemOpenBracket;
    case Qt::Key_Backslash:
    case Qt::Key_Bar: return vk::OemBackslash;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight: return vk::OemCloseBracket;
    case Qt::Key_Apostrophe:
    case Qt::Key_QuoteDbl: return vk::OemQuote;
    // Shifted digits such as '!' end here; any other key gives 0.
    default: return DigitRowBySymbol(qtKey);
    }
}

} // namespace

int VirtualKeyCode(int qtKey, bool keypad, quint32 nativeScanCode)
{
    // Keypad keys without a keypad code, such as arrows and Enter, take the main keyboard's code.
    if (keypad) {
        if (const int code = KeypadKey(qtKey))
            return code;
        return MainKey(qtKey);
    }
    // The digit row by its place on the keyboard, whatever Shift made of it.
    if (const int digit = DigitRowByScanCode(nativeScanCode))
        return digit;
    return MainKey(qtKey);
}

int ShiftBits(Qt::KeyboardModifiers modifiers)
{
    int bits = 0;
    if (modifiers & Qt::ShiftModifier)
        bits |= ShiftBit;
    if (modifiers & Qt::ControlModifier)
        bits |= CtrlBit;
    if (modifiers & Qt::AltModifier)
        bits |= AltBit;
    return bits;
}

std::optional<KeyStroke> TranslateKeyEvent(const QKeyEvent& event)
{
    // A repeated release is dropped while a repeated press goes through, flagged, so a held key
    // gives presses until its real release.
    if (event.type() == QEvent::KeyRelease && event.isAutoRepeat())
        return std::nullopt;
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    const int code = VirtualKeyCode(event.key(), keypad, event.nativeScanCode());
    if (code == 0)
        return std::nullopt;
    return KeyStroke{code, ShiftBits(event.modifiers()), event.isAutoRepeat()};
}

} // namespace kestrov
