#pragma once

#include <QString>
#include <optional>

class CheatFlags;

// The hidden cheat console behind the main window's status display. It keeps the console
// state (idle, waiting for the passcode, cheat mode) and the typed input, switches the
// eight cheat flags that the match generator reads, and says what the window shows.
//
// Each entry point returns true when what the console shows changed: the status text
// (statusText()), its heading (heading()), and whether the submit and dump buttons show
// (submitVisible(), dumpVisible()). False means the display is not the console's to change
// (it may hold a match's text).
class CheatConsole
{
public:
    enum class State { Idle, WaitingForPasscode, CheatMode };

    static constexpr char16_t kBackspace = 8;

    // The passcode in force when none is configured.
    static QString defaultPasscode();
    // The passcode of the "cheat/passcode" setting (QSettings "tandemix"/"tandemix"), or the
    // default when the setting is missing or empty.
    static QString settingsPasscode();

    // flags belongs to the main window and must outlive the console.
    explicit CheatConsole(CheatFlags& flags, QString passcode = defaultPasscode());

    // LblStatus_Click: starts passcode entry, or a new code in cheat mode; empties the input.
    bool click();
    // Form_KeyPress: one typed character; kBackspace removes the last one. Ignored while idle,
    // for Backspace on an empty input and for characters that print nothing.
    bool key(QChar c);
    // CmdCheatEnable_Click: checks the passcode or acts on the typed cheat code.
    bool submit();

    State state() const { return m_state; }
    bool passcodeMode() const { return m_state == State::WaitingForPasscode; }
    bool cheatMode() const { return m_state == State::CheatMode; }
    QString cheatInput() const { return m_input; }
    QString passcode() const { return m_passcode; }

    QString statusText() const { return m_status; }
    QString heading() const; // "Status" or "Status/CheatCenter"
    bool submitVisible() const { return m_submitVisible; }
    bool dumpVisible() const { return m_dumpVisible; }

    // The exit hint: shown when n = floor(r * 87000 + 1) is 1, for r in [0, 1) drawn from the
    // program's random source.
    static bool closingHintDrawn(double r);
    static QString closingHintText(const QString& passcode);
    // The hint's text with this console's passcode when r draws it, otherwise nothing.
    std::optional<QString> closingHint(double r) const;

private:
    QString echo() const;

    CheatFlags& m_flags;
    QString m_passcode;
    State m_state = State::Idle;
    QString m_input;
    // Leading characters of m_input carried over from an accepted passcode: never echoed.
    qsizetype m_hiddenPrefix = 0;
    QString m_status;
    bool m_submitVisible = false;
    bool m_dumpVisible = false;
};
