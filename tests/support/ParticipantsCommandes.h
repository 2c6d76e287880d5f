#pragma once
// A sport's commands of the participants window, run without the window: what
// they read is given, what they show or change is recorded.

#include "model/uInscriptionRecord.h"
#include "model/uParticipantsHooks.h"

#include <QStringList>

struct TParticipantsCommandeEspion : IParticipantsCommande {
    const rInscription *ligne = nullptr;
    TInscriptions *liste = nullptr;
    QString prefixe;
    QStringList lignesMontrees;
    QStringList messages;
    QStringList types; // "numec:type" for each change asked

    const rInscription *entree() const override { return ligne; }
    TInscriptions &inscriptions() override { return *liste; }
    void lignes(const QString &sPrefixe, const QStringList &lines) override
    {
        prefixe = sPrefixe;
        lignesMontrees = lines;
    }
    void message(const QString &sMessage) override { messages << sMessage; }
    void changerType(const rInscription &row, const QString &sType) override
    {
        types << row.eleve.numec_eleve + QLatin1Char(':') + sType;
    }
};

// The command reached through those captions (a submenu's, then its item's); none when absent.
inline const TParticipantsCommande *participantsCommande(const QVector<TParticipantsCommande> *commandes,
                                                         const QStringList &captions)
{
    const TParticipantsCommande *found = nullptr;
    for (const QString &caption : captions) {
        if (!commandes)
            return nullptr;
        found = nullptr;
        for (const TParticipantsCommande &c : *commandes)
            if (c.caption == caption)
                found = &c;
        if (!found)
            return nullptr;
        commandes = &found->items;
    }
    return found;
}
