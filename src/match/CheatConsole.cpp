#include "match/CheatConsole.h"

#include "match/CheatFlags.h"

#include <QSettings>
#include <cmath>

namespace
{

const QString kPasscodePrompt = QStringLiteral("Preparing to enter Cheat mode.  Enter Cheat Passcode");
const QString kCheatPrompt = QStringLiteral("Cheat option Enabled.");

struct CheatCode {
    const char* code;
    CheatFlag flag;
    const char* status;
};

// The two digit flags force opposite digits, so each turns the other off (in submit()).
constexpr CheatCode kCodes[] = {
    {"LowTides", CheatFlag::DigitsLow, "LOWTIDES!  All matches at 00.1%!"},
    {"GoldenThread", CheatFlag::DigitsHigh, "GOLDENTHREAD! All matches at 99.9%"},
    {"Velvetine", CheatFlag::NameQuillfeather, "VELVETINE! Quillfeather's lucky day!"},
    {"K99P_ZR", CheatFlag::NameBrackenmoor, "  K99P_ZR!      \n\nCOME ON, GARVEN!"},
    {"QXJD", CheatFlag::NameLanternfox, "QXJD!  Programmer's luck!"},
    {"DrifterOtter", CheatFlag::NameTidewhistle, "DRIFTEROTTER! TW's chance to shine!"},
    {"PlanoBlend", CheatFlag::Unused, "PLANOBLEND!  NOT CODED YET!!"},
    {"FlyAwayz", CheatFlag::Debug, "DEBUG.             Nothin' Special"},
};

// Leaving cheat mode turns off every flag but Debug.
constexpr CheatFlag kClearedOnLeave[] = {
    CheatFlag::DigitsLow,       CheatFlag::DigitsHigh,     CheatFlag::NameQuillfeather,
    CheatFlag::NameBrackenmoor, CheatFlag::NameLanternfox, CheatFlag::NameTidewhistle,
    CheatFlag::Unused};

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
    return value.isEmpty() ? defaultPasscode() : value;
}

CheatConsole::CheatConsole(CheatFlags& flags, QString passcode)
    : m_flags(flags), m_passcode(passcode.isEmpty() ? defaultPasscode() : std::move(passcode))
{
}

QString CheatConsole::heading() const
{
    return cheatMode() ? QStringLiteral("Status/CheatCenter") : QStringLiteral("Status");
}

bool CheatConsole::click()
{
    if (m_state == State::CheatMode) {
        m_status = kCheatPrompt + QStringLiteral("\n>>");
    } else {
        m_state = State::WaitingForPasscode;
        m_status = kPasscodePrompt + QStringLiteral(" \n>>");
    }
    m_submitVisible = true;
    m_input.clear();
    m_hiddenPrefix = 0;
    return true;
}

QString CheatConsole::echo() const
{
    // The passcode never appears on screen, not even the part kept after it was accepted.
    if (m_state == State::WaitingForPasscode)
        return QString(m_input.size(), QLatin1Char('*'));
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
        m_hiddenPrefix = std::min(m_hiddenPrefix, m_input.size());
    } else {
        m_input.append(c);
    }
    QString line;
    if (m_state == State::WaitingForPasscode)
        line = backspace ? kPasscodePrompt : kPasscodePrompt + QLatin1Char(' ');
    else
        line = kCheatPrompt;
    m_status = line + QStringLiteral("\n>>") + echo();
    return true;
}

bool CheatConsole::submit()
{
    if (m_state == State::WaitingForPasscode) {
        if (m_input == m_passcode) {
            m_state = State::CheatMode;
            m_status = QStringLiteral("\n  ACCESS GRANTED.\n .......CHEATER!");
            // The input keeps the passcode until the next click, as typed codes append to it.
            m_hiddenPrefix = m_input.size();
        } else {
            m_state = State::Idle;
            m_status = QStringLiteral("ACCESS DENIED!!  Click here to retry.");
        }
        return true;
    }
    if (m_state != State::CheatMode)
        return false;

    if (m_input == kLeaveCode) {
        for (CheatFlag f : kClearedOnLeave)
            m_flags.set(f, false);
        m_state = State::Idle;
        m_submitVisible = false;
        m_dumpVisible = false;
        m_status = QStringLiteral("   STOPTRICK!       Cheat mode       disabled !");
        return true;
    }
    for (const CheatCode& code : kCodes) {
        if (m_input != QLatin1String(code.code))
            continue;
        m_flags.set(code.flag);
        if (code.flag == CheatFlag::DigitsLow)
            m_flags.set(CheatFlag::DigitsHigh, false);
        else if (code.flag == CheatFlag::DigitsHigh)
            m_flags.set(CheatFlag::DigitsLow, false);
        else if (code.flag == CheatFlag::Debug)
            m_dumpVisible = true;
        m_status = QString::fromLatin1(code.status);
        return true;
    }
    m_status = QStringLiteral("INVALID CHEATCODE.");
    return true;
}

bool CheatConsole::closingHintDrawn(double r)
{
    return std::floor(r * 87000 + 1) == 1;
}

QString CheatConsole::closingHintText(const QString& passcode)
{
    return QStringLiteral("For future reference: To cheat, click on the Status display!  The password is:\n"
                          "\n") +
           passcode +
           QStringLiteral("\nThis is case sensitive!  May you have a GoldenThread, with LowTides of failure!\n"
                          "Be sure to StopTrick when you're done.");
}

std::optional<QString> CheatConsole::closingHint(double r) const
{
    if (!closingHintDrawn(r))
        return std::nullopt;
    return closingHintText(m_passcode);
}
