#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

struct UCollator;

// The order of the program's sorted lists: the user's locale collation through ICU, letter
// case ignored and accents after their base letters (secondary strength); under the C or
// POSIX locale the language-neutral root collation, never code-point order. Spaces and
// punctuation count, so "Al Bundy" comes before "Alan".
class Collator
{
public:
    // The collator of the user's locale, made once.
    static const Collator& system();
    // The user's collation locale as POSIX programs find it: the first of LC_ALL, LC_COLLATE
    // and LANG that is set and not empty (so LC_MESSAGES, the language of the texts, has no
    // say), as written there ("sv_SE.UTF-8"); empty when none is.
    static QString environmentLocale();
    // An ICU locale name such as "de_DE" or a POSIX one such as "sv_SE.UTF-8"; empty, "C" or
    // "POSIX" (in any codeset) give the root collation.
    explicit Collator(const QString& locale);
    ~Collator();
    Collator(const Collator&) = delete;
    Collator& operator=(const Collator&) = delete;

    // Below, equal to or above zero as a sorts before, with or after b. UTF-8 text.
    int compare(QByteArrayView a, QByteArrayView b) const;
    // Whether this locale lets plain ASCII be compared by a table of its letters' places:
    // no ASCII letter expands into several, and their second-level differences follow the
    // first. Text holding a pair of letters that the locale joins (Danish "aa") still goes
    // through ICU; see coversAscii().
    bool hasAsciiFastPath() const { return m_fast; }
    // Whether the table orders this text: plain ASCII with no pair of letters that one of
    // the locale's contractions holds.
    bool coversAscii(QByteArrayView text) const;
    // Whether any pair of ASCII letters is joined in this locale: without, plain ASCII is
    // all coversAscii() asks.
    bool joinsAscii() const { return m_anyJoined; }

    // The next `count` bytes of the text's ICU sort key into `bytes`, carrying on from
    // `state` (two zeros for the start): keys compare byte by byte as the texts do, and a key
    // that ends gives fewer bytes than asked for. The text must be the same on every call.
    int sortKeyPart(QByteArrayView text, uint32_t state[2], uint8_t* bytes, int count) const;
    // The first `count` bytes of the text's ICU sort key into `bytes` (the same bytes as
    // sortKeyPart's from the start); how many there are, fewer when the key ends. Short
    // texts go through ICU's UTF-16 path, several times faster than its iterator over UTF-8.
    int sortKeyStart(QByteArrayView text, uint8_t* bytes, int count) const;
    // With the ASCII table only: the places of plain ASCII text's characters, ignored ones
    // skipped, from the place `skip` on, at most `count` of them into `bytes`; how many were
    // written. Places are never 0, so keys padded with zeros compare as the texts do.
    int asciiKeyPart(QByteArrayView text, qsizetype skip, uint8_t* bytes, int count) const;

    // A second table, for Latin letters with and without accents (to U+017F, and the
    // combining marks after a letter): each character's weights as this locale's ICU
    // collator gives them, read once, on the first call (listing the locale's contractions
    // takes some milliseconds). False where the locale's collation cannot be put in such a
    // table (French accents read backwards, a reordering of scripts, a case level).
    bool hasLatinTable() const;
    // With the Latin table: whether it orders this text, UTF-8: every character in it, none
    // in one of the locale's contractions (Swedish "a" with a combining ring), no pair of
    // ASCII letters that the locale joins, and at most one combining mark after a letter.
    bool coversLatin(QByteArrayView text) const;
    // With the Latin table, for text it covers: key bytes that compare byte by byte as ICU
    // compares the texts (the first-level weights, then the accents where there are any),
    // from byte `skip` on, at most `count` of them into `bytes`; how many were written. Bytes
    // are never 0, so keys padded with zeros compare as the texts do.
    int latinKeyPart(QByteArrayView text, qsizetype skip, uint8_t* bytes, int count) const;

private:
    // Lists every contraction (slow): true when the Latin table covers none of them, so that
    // text holding one goes to ICU.
    bool latinTableLeavesContractionsToIcu() const;

    // The tests' probes (CollationDetail.h).
    friend struct CollatorProbe;

    // Always through ICU: what the plain-ASCII shortcut of compare() must agree with.
    int compareByIcu(QByteArrayView a, QByteArrayView b) const;
    // Lists every contraction and expansion (slow): true when none is made of ASCII
    // characters alone. Asked of a locale only where it tailors ASCII; the root collation
    // is taken to have none.
    bool hasNoAsciiContractions() const;
    // 0 when a byte is ignored (control characters); otherwise its place among the ASCII
    // characters, letters of both cases sharing one.
    int fastCompare(QByteArrayView a, QByteArrayView b) const;
    void buildAsciiTable();

    bool joined(uchar a, uchar b) const { return m_joined[size_t(a) * 128 + b]; }
    // Where text must go to ICU: a non-ASCII byte, or a joined pair at or after byte `from`
    // (the pair ending there included).
    bool needsIcu(const uchar* text, qsizetype size, qsizetype from) const;

    UCollator* m_collator = nullptr;
    std::array<quint8, 128> m_rank{};
    bool m_fast = false;
    // Pairs of ASCII characters that stand next to each other in a contraction of the
    // locale (none in most): text holding one is compared by ICU.
    std::bitset<128 * 128> m_joined;
    bool m_anyJoined = false;

    struct LatinTable;
    mutable std::once_flag m_latinBuilt;
    mutable std::unique_ptr<const LatinTable> m_latin;
};
