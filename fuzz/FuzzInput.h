#pragma once

// What every fuzz target shares: reading its input piece by piece, and failing loudly.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Takes an input apart from the front; past its end every piece is empty or zero, so a target
// never needs to look at the length.
class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size)
        : m_bytes(reinterpret_cast<const char*>(data), qsizetype(size))
    {
    }

    bool empty() const { return m_bytes.isEmpty(); }

    unsigned byte()
    {
        if (m_bytes.isEmpty())
            return 0;
        const auto b = static_cast<unsigned char>(m_bytes.front());
        m_bytes = m_bytes.sliced(1);
        return b;
    }

    unsigned word() { return byte() | byte() << 8; }

    QByteArrayView bytes(qsizetype n)
    {
        const QByteArrayView taken = m_bytes.first(qMin(n, m_bytes.size()));
        m_bytes = m_bytes.sliced(taken.size());
        return taken;
    }

    // A length byte, then that many bytes.
    QByteArrayView piece() { return bytes(byte()); }

    // UTF-16 units, two bytes each, lone surrogates included.
    QString text(qsizetype units)
    {
        QString out;
        for (qsizetype i = 0; i < units && m_bytes.size() >= 2; ++i)
            out += QChar(char16_t(word()));
        return out;
    }
    QString textPiece() { return text(byte()); }

    QByteArrayView rest()
    {
        const QByteArrayView all = m_bytes;
        m_bytes = {};
        return all;
    }
    QString restAsText() { return text(m_bytes.size() / 2); }

private:
    QByteArrayView m_bytes;
};

// A broken invariant is a finding: libFuzzer keeps the input that caused it.
#define FUZZ_REQUIRE(condition)                                                                    \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            std::fprintf(stderr, "%s:%d: broken: %s\n", __FILE__, __LINE__, #condition);           \
            std::abort();                                                                          \
        }                                                                                          \
    } while (false)
