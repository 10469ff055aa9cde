/*
 * Runs the passcode-guarded cheat console as a three-state machine. click() opens an input line:
 * passcode entry from Idle or while waiting, or a fresh code line in CheatMode. key() edits the
 * typed input and rebuilds the status text with a masked echo. submit() either checks the passcode
 * or looks the input up as a cheat code, switching flags in the CheatFlags object the console
 * borrows. The passcode comes from the settings or a built-in default, and a rare random draw at
 * exit shows a hint containing it.
 */
#include "match/CheatConsole.h"

#include "match/CheatFlags.h"

#include <QCoreApplication>
#include <QSettings>
#include <cmath>

namespace
{

QString passcodePrompt()
{
    return QCoreApplication::translate("CheatConsole", "Preparing to enter Cheat mode.  Enter Cheat Passcode");
}

QString cheatPrompt()
{
    return QCoreApplication::translate("CheatConsole", "Cheat option Enabled.");
}

// One table row: the exact text to type, the flag it turns on, and the untranslated status source
// that submit() translates at lookup time.
struct CheatCode {
    const char* code;
    CheatFlag flag;
    const char* status;
};

// The two digit flags force opposite digits, so each turns the other off (in submit()).
// The codes are typed as they stand in every language; what they answer is translated.
constexpr CheatCode kCodes[] = {
    {"LowTides", CheatFlag::DigitsLow, QT_TRANSLATE_NOOP("CheatConsole", "LOWTIDES!  All matches at 00.1%!")},
    {"GoldenThread", CheatFlag::DigitsHigh, QT_TRANSLATE_NOOP("CheatConsole", "GOLDENTHREAD! All matches at 99.9%")},
    {"Velvetine", CheatFlag::NameQuillfeather,
     QT_TRANSLATE_NOOP("CheatConsole", "VELVETINE! Quillfeather's lucky day!")},
    {"K99P_ZR", CheatFlag::NameBrackenmoor, QT_TRANSLATE_NOOP("CheatConsole", "  K99P_ZR!      \n\nCOME ON, GARVEN!")},
    {"QXJD", CheatFlag::NameLanternfox, QT_TRANSLATE_NOOP("CheatConsole", "QXJD!  Programmer's luck!")},
    {"DrifterOtter", CheatFlag::NameTidewhistle,
     QT_TRANSLATE_NOOP("CheatConsole", "DRIFTEROTTER! TW's chance to shine!")},
    {"PlanoBlend", CheatFlag::Unused, QT_TRANSLATE_NOOP("CheatConsole", "PLANOBLEND!  NOT CODED YET!!")},
    {"FlyAwayz", CheatFlag::Debug, QT_TRANSLATE_NOOP("CheatConsole", "DEBUG.             Nothin' Special")},
};

// Leaving cheat mode turns off every flag but Debug.
constexpr CheatFlag kClearedOnLeave[] = {
    CheatFlag::DigitsLow,       CheatFlag::DigitsHigh,     CheatFlag::NameQuillfeather,
    CheatFlag::NameBrackenmoor, CheatFlag::NameLanternfox, CheatFlag::NameTidewhistle,
    CheatFlag::Unused};

// Compared with the whole input before the code table, so this text clears flags instead of
// setting one.
const QString kLeaveCode = QStringLiteral("StopTrick");

} // namespace

QString CheatConsole::defaultPasscode()
{
    return QStringLiteral("quietLotus");
}

QString CheatConsole::settingsPasscode()
{
    const QSettings settings(QStringLiteral("tandemix"), QStringLiteral("tandemix"));
    const QString value = settings.value(QStringLiteral("cheat/passcode")).toString();
    // A missing setting and an empty one both give the default.
    return value.isEmpty() ? defaultPasscode() : value;
}

// An empty passcode argument is replaced by the default, so m_passcode is never empty and an empty
// input can never be accepted.
CheatConsole::CheatConsole(CheatFlags& flags, QString passcode)
    : m_flags(flags), m_passcode(passcode.isEmpty() ? defaultPasscode() : std::move(passcode))
{
}

QString CheatConsole::heading() const
{
    return cheatMode() ? QCoreApplication::translate("CheatConsole", "Status/CheatCenter")
                       : QCoreApplication::translate("CheatConsole", "Status");
}

// Always returns true, because every branch rewrites the status, shows the submit button and
// empties the input.
bool CheatConsole::click()
{
    if (m_state == State::CheatMode) {
        m_status = cheatPrompt() + QStringLiteral("\n>>");
    } else {
        // A click while already waiting for the passcode simply restarts entry with an empty
        // input.
        m_state = State::WaitingForPasscode;
        m_status = passcodePrompt() + QStringLiteral(" \n>>");
    }
    m_submitVisible = true;
    m_input.clear();
    // The input was just emptied, so nothing is left to hide.
    m_hiddenPrefix = 0;
    return true;
}

QString CheatConsole::echo() const
{
    // The passcode never appears on screen, not even the part kept after it was accepted.
    if (m_state == State::WaitingForPasscode)
        return QString(m_input.size(), QLatin1Char('*'));
    // In cheat mode the hidden prefix is starred and the rest shown in clear. After a 10-character
    // passcode is accepted and "Lo" is typed, this gives ten stars followed by "Lo". Until the
    // next click, submit() compares the passcode plus "Lo" against the codes.
    return QString(m_hiddenPrefix, QLatin1Char('*')) + m_input.mid(m_hiddenPrefix);
}

bool CheatConsole::key(QChar c)
{
    if (m_state == State::Idle)
        return false;
    const bool backspace = c.unicode() == kBackspace;
    // Delete, Escape and the other control characters type nothing: an invisible one in the
    // input would make the right passcode fail.
    if (!backspace && !c.isPrint())
        return false;
    if (backspace) {
        if (m_input.isEmpty())
            return false;
        m_input.chop(1);
        // Backspacing into the carried-over passcode shrinks the hidden prefix with it, so mid()
        // in echo() never starts past the input's end.
        m_hiddenPrefix = std::min(m_hiddenPrefix, m_input.size());
    } else {
        m_input.append(c);
    }
    QString line;
    if (m_state == State::WaitingForPasscode)
        line = backspace ? passcodePrompt() : passcodePrompt() + QLatin1Char(' ');
    else
        line = cheatPrompt();
    m_status = line + QStringLiteral("\n>>") + echo();
    return true;
}

bool CheatConsole::submit()
{
    if (m_state == State::WaitingForPasscode) {
        // An exact, case-sensitive comparison of the whole input.
        if (m_input == m_passcode) {
            m_state = State::CheatMode;
            m_status = QCoreApplication::translate("CheatConsole", "\n  ACCESS GRANTED.\n .......CHEATER!");
            // The input keeps the passcode until the next click, as typed codes append to it.
            m_hiddenPrefix = m_input.size();
        } else {
            // A wrong passcode drops back to Idle, so key() ignores typing until the status is
            // clicked again.
            m_state = State::Idle;
            m_status = QCoreApplication::translate("CheatConsole", "ACCESS DENIED!!  Click here to retry.");
        }
        return true;
    }
    // Idle: nothing to submit, and the display is left alone.
    if (m_state != State::CheatMode)
        return false;

    if (m_input == kLeaveCode) {
        // Debug is not in this list and stays set, although the dump button is hidden below.
        for (CheatFlag f : kClearedOnLeave)
            m_flags.set(f, false);
        m_state = State::Idle;
        m_submitVisible = false;
        m_dumpVisible = false;
        m_status = QCoreApplication::translate("CheatConsole", "   STOPTRICK!       Cheat mode       disabled !");
        return true;
    }
    for (const CheatCode& code : kCodes) {
        if (m_input != QLatin1String(code.code))
            continue;
        m_flags.set(code.flag);
        // Setting one digit flag clears the other, so the code entered last decides the digits.
        if (code.flag == CheatFlag::DigitsLow)
            m_flags.set(CheatFlag::DigitsHigh, false);
        else if (code.flag == CheatFlag::DigitsHigh)
            m_flags.set(CheatFlag::DigitsLow, false);
        else if (code.flag == CheatFlag::Debug)
            m_dumpVisible = true;
        // The table holds only source strings, so the translation is looked up here, in the
        // current language.
        m_status = QCoreApplication::translate("CheatConsole", code.status);
        return true;
    }
    // An unknown code keeps the console in cheat mode, so another code can be typed.
    m_status = QCoreApplication::translate("CheatConsole", "INVALID CHEATCODE.");
    return true;
}

bool CheatConsole::closingHintDrawn(double r)
{
    // The floor is 1 exactly when r * 87000 < 1, that is r < 1/87000, so about one exit in 87000
    // draws the hint. r = 0.00001 gives floor(1.87) = 1, which is drawn; r = 0.00002 gives
    // floor(2.74) = 2, which is not.
    return std::floor(r * 87000 + 1) == 1;
}

QString CheatConsole::closingHintText(const QString& passcode)
{
    // The passcode and the codes are typed as they stand, in every language.
    return QCoreApplication::translate("CheatConsole",
                                       "For future reference: To cheat, click on the Status display!  The password "
                                       "is:\n\n%1\nThis is case sensitive!  May you have a GoldenThread, with "
                                       "LowTides of failure!\nBe sure to StopTrick when you're done.")
        .arg(passcode);
}

std::optional<QString> CheatConsole::closingHint(double r) const
{
    if (!closingHintDrawn(r))
        return std::nullopt;
    // Uses this console's passcode, which may come from the settings rather than the default.
    return closingHintText(m_passcode);
}
