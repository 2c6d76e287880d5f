#pragma once
// Another workstation saving results at the same moment as the test: on an
// attachment of its own (a thread), it writes rows of RESULTATS in a
// transaction it keeps open, and commits them only once a write of another
// attachment waits for one of them, as when two posts type the same entry's
// value at once. The later one then meets the engine's refusal: an update
// conflict where the row was stored, a duplicate key where both add it.

#include "core/DataModSGBD.h"
#include "core/aResultats.h"
#include "platform/FbClient.h"

#include <QDeadlineTimer>
#include <QString>
#include <QVector>

#include <future>
#include <thread>

class TAutrePosteResultats {
public:
    // Returns once the rows are written, not committed.
    TAutrePosteResultats(const QString &base, const QVector<recResultatValeur> &valeurs)
    {
        std::promise<void> ecrit;
        auto ecritFutur = ecrit.get_future();
        FThread = std::thread([this, base, valeurs, &ecrit] {
            TThreadAccessDB db(base);
            auto tr = db.db().startTransaction();
            fb::TFbStatement upsert(*tr, sqlInsertOrUpdateResultat());
            for (const recResultatValeur &v : valeurs)
                upsert.execute(
                    {v.eleve_numec, v.structure_numec, v.competition_id, v.epreuve_id, v.type_resultat, v.valeur});
            fb::TFbStatement connexion(*tr, QStringLiteral("SELECT CURRENT_CONNECTION FROM RDB$DATABASE"));
            connexion.execute();
            const int moi = connexion.fetch() ? connexion.value(0).toInt() : 0;
            connexion.close();
            ecrit.set_value();
            FAttendu = attendreUnEcrivain(base, moi);
            tr->commit();
        });
        ecritFutur.wait();
    }
    ~TAutrePosteResultats()
    {
        if (FThread.joinable())
            FThread.join();
    }
    TAutrePosteResultats(const TAutrePosteResultats &) = delete;
    TAutrePosteResultats &operator=(const TAutrePosteResultats &) = delete;

    // Joins the other post; true when it committed because a write waited for its rows (not on its deadline).
    bool aAttenduUnEcrivain()
    {
        if (FThread.joinable())
            FThread.join();
        return FAttendu;
    }

private:
    // Polls the engine's monitoring, on an attachment of its own, until an upsert of RESULTATS of another attachment
    // than `moi` is running: it waits for a row of ours.
    static bool attendreUnEcrivain(const QString &base, int moi)
    {
        fb::ConnectionOptions o;
        o.password = databaseAdminPassword();
        auto conn = fb::TFbConnection::create(base, o);
        const QDeadlineTimer deadline(60000);
        while (!deadline.hasExpired()) {
            fb::TFbTransaction t(conn, true);
            fb::TFbStatement s(t, QStringLiteral("SELECT COUNT(*) FROM MON$STATEMENTS WHERE MON$STATE = 1 AND "
                                                 "MON$ATTACHMENT_ID NOT IN (?, CURRENT_CONNECTION) AND "
                                                 "MON$SQL_TEXT STARTING WITH 'UPDATE OR INSERT INTO RESULTATS'"));
            s.execute({moi});
            const bool attend = s.fetch() && s.value(0).toInt() > 0;
            s.close();
            t.commit();
            if (attend)
                return true;
            std::this_thread::yield();
        }
        return false;
    }

    std::thread FThread;
    bool FAttendu = false;
};
