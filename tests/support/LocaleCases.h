#pragma once

#include "platform/Collation.h"

#include <QByteArray>
#include <QString>
#include <clocale>
#include <memory>

// What the collation tests share: the collator of a row's locale, and letters that some
// locale sorts apart from their base.
namespace LocaleCases
{

// Rows named "environment" test the collator the program uses, of the locale the test runs
// in (CTest runs them under several); the others a collator of the row's locale.
inline const QString kEnvironment = QStringLiteral("environment");

// Null where the C library, set up from the same environment by QApplication, collates in
// another locale than the program's collator: it took the wrong variable, or the locale is
// not installed and the run would test nothing new.
inline const Collator* collatorFor(const QString& locale, std::unique_ptr<Collator>& own)
{
    if (locale == kEnvironment) {
        const QString wanted = Collator::environmentLocale();
        const char* inEffect = std::setlocale(LC_COLLATE, nullptr);
        if (!wanted.isEmpty() && QString::fromLatin1(inEffect ? inEffect : "") != wanted)
            return nullptr;
        return &Collator::system();
    }
    own = std::make_unique<Collator>(locale);
    return own.get();
}

// Why collatorFor() found none: the collation the C library is in.
inline QString collationInEffect()
{
    return QStringLiteral("LC_COLLATE is %1 here").arg(QString::fromLocal8Bit(std::setlocale(LC_COLLATE, nullptr)));
}

// Letters written precomposed and decomposed, marks after ASCII letters, and letters that
// some locale sorts apart from their base (Swedish Ö and Å after Z, Turkish İ with i, dotless
// ı before it): where the table must hand over to ICU.
inline const QByteArray kMarked[] = {
    "\xc3\x96",  // Ö
    "O\xcc\x88", // O and U+0308 COMBINING DIAERESIS
    "\xc3\xb6",  // ö
    "o\xcc\x88", "\xc3\x85", "A\xcc\x8a", "a\xcc\x8a", "\xc3\xa4", "a\xcc\x88", "\xc3\xbc", "u\xcc\x88",
    "\xc4\xb0",  // İ
    "I\xcc\x87", // I and U+0307 COMBINING DOT ABOVE
    "\xc4\xb1",  // ı
    "\xcc\x88",  "\xcc\x8a", "\xcc\x87",  "\xcc\x81",  "\xcc\xa3", "\xc3\xa6",  "\xc3\xb8"};

} // namespace LocaleCases
