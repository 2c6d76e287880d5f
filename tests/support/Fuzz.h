#pragma once
// Variants of a valid input for the readers of what comes from outside: cut
// short, bytes changed or inserted, random bytes, and the reader's own
// substitutions (wrong types, huge values). A fixed seed gives the same
// variants in every run, so that a failure can be replayed.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <random>

class TFuzz {
public:
    enum eKind { fk_Tronque, fk_Octets, fk_Insertion, fk_Aleatoire, fk_Substitution };
    struct TVariant {
        eKind kind;
        QByteArray data;
        QString describe() const
        {
            static const char *const names[] = {"tronqué", "octets changés", "octets insérés", "aléatoire",
                                                "substitution"};
            return QString::fromUtf8(names[kind]) + QStringLiteral(" (%1 octets)").arg(data.size());
        }
    };

    // substitutions: a text of the valid input and what replaces it.
    TFuzz(QByteArray base, QList<QPair<QByteArray, QByteArray>> substitutions, unsigned seed = 20261215)
        : FBase(std::move(base)), FSubstitutions(std::move(substitutions)), FRng(seed)
    {
    }

    TVariant next()
    {
        const auto kind = eKind(pick(FSubstitutions.isEmpty() ? 4 : 5));
        QByteArray d = FBase;
        switch (kind) {
        case fk_Tronque:
            d.truncate(qsizetype(pick(int(d.size()))));
            break;
        case fk_Octets:
            for (int n = 1 + pick(8); n > 0 && !d.isEmpty(); --n)
                d[pick(int(d.size()))] = char(pick(256));
            break;
        case fk_Insertion:
            d.insert(pick(int(d.size()) + 1), randomBytes(1 + pick(64)));
            break;
        case fk_Aleatoire:
            d = randomBytes(pick(4096));
            break;
        case fk_Substitution: {
            const auto &[from, to] = FSubstitutions.at(pick(int(FSubstitutions.size())));
            d.replace(from, to);
            break;
        }
        }
        return {kind, d};
    }

    // A value of n times c: far past any real field.
    static QByteArray huge(qsizetype n, char c = '9') { return QByteArray(n, c); }

private:
    int pick(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(FRng); }
    QByteArray randomBytes(int n)
    {
        QByteArray b(n, '\0');
        for (char &c : b)
            c = char(pick(256));
        return b;
    }

    QByteArray FBase;
    QList<QPair<QByteArray, QByteArray>> FSubstitutions;
    std::mt19937 FRng;
};
