/*
 * Opens a Firebird database file on a connection of its own, stamps it with an export identifier
 * and date, and returns what was stamped along with the results the file holds. The deletes,
 * inserts and reads share one transaction, so the returned lists describe the file exactly as
 * marked, and nothing is kept unless the final commit is reached. The student name lookup is
 * separate and queries the application's own connection, not the file.
 */
#include "core/aSatelliteExports.h"

#include "core/DataModSGBD.h"
#include "core/aCommon.h"
#include "core/uSession.h"
#include "core/uTools.h"
#include "platform/FbClient.h"

TCopieSatelliteMarquee marquerCopieSatellite(const QString &sFichier, const QString &sIdentifiant, const QString &sDate)
{
    fb::setupEmbeddedEnvironment(GetCommonAppDataDirectory());
    fb::ConnectionOptions o;
    o.password = databaseAdminPassword();
    auto conn = fb::TFbConnection::create(sFichier, o);
    conn->open();
    TCopieSatelliteMarquee copie;
    {
        // This block ends the transaction object before the connection is closed below.
        fb::TFbTransaction tr(conn);
        {
            // a database once a satellite's keeps the mark of its own export: the new one replaces it
            fb::TFbStatement del(tr, QStringLiteral("DELETE FROM CHAMPIONNATS_PARAMETRES WHERE CLE IN (?, ?)"));
            // No structure filter: old marks go everywhere in the file. The insert below matches
            // on nothing, so a mark left in place would not be overwritten by it.
            del.execute({EXPORT_SATELLITE_CLE, EXPORT_SATELLITE_DATE_CLE});
            // what this post settled with its satellites is no business of the copy's
            fb::TFbStatement bases(tr, QStringLiteral("DELETE FROM APPLICATION WHERE CLE STARTING WITH ?"));
            bases.execute({FUSION_SATELLITE_PREFIXE});
            // UNION removes duplicates, so a pair found in the links and again in forty results
            // still gets one row per execution. The casts give the two parameters a type, which
            // Firebird cannot infer for a bare parameter in a select list; text longer than 64
            // characters raises an error.
            fb::TFbStatement ins(
                tr, QStringLiteral(
                        "INSERT INTO CHAMPIONNATS_PARAMETRES (STRUCTURES_NUMEC, CHAMPIONNATS_ID, CLE, VALEUR)"
                        " SELECT P.S, P.C, CAST(? AS VARCHAR(64)), CAST(? AS VARCHAR(64)) FROM ("
                        " SELECT FK_STRUCTURES_NUMEC AS S, FK_CHAMPIONNATS_ID AS C FROM STRUCTURES_CHAMPIONNATS"
                        " UNION SELECT R.STRUCTURE_NUMEC, CO.FK_CHAMPIONNATS_ID FROM RESULTATS R"
                        " JOIN COMPETITIONS CO ON CO.ID = R.COMPETITION_ID"
                        " UNION SELECT IJ.FK_STRUCTURES_NUMEC, CO.FK_CHAMPIONNATS_ID FROM INSCRIPTIONS_JOURNEES IJ"
                        " JOIN COMPETITIONS CO ON CO.ID = IJ.FK_COMPETITIONS_ID) P"
                        " WHERE P.S IS NOT NULL AND P.C IS NOT NULL"));
            // the championships of the structures, and those the results and entries name
            ins.execute({EXPORT_SATELLITE_CLE, sIdentifiant});
            ins.execute({EXPORT_SATELLITE_DATE_CLE, sDate});
        }
        {
            // Reading back one key alone gives each marked pair once; with the date key as well it
            // would come twice.
            fb::TFbStatement st(tr,
                                QStringLiteral("SELECT STRUCTURES_NUMEC, CHAMPIONNATS_ID FROM CHAMPIONNATS_PARAMETRES"
                                               " WHERE CLE = ?"));
            st.execute({EXPORT_SATELLITE_CLE});
            while (st.fetch())
                copie.championnats.append({st.value(0).toString(), st.value(1).toInt()});
            st.close();
        }
        {
            // The join drops results without a known competition and the filter those without
            // event or type, so the toInt calls on these three never turn a NULL into 0.
            fb::TFbStatement st(tr, QStringLiteral("SELECT R.STRUCTURE_NUMEC, C.FK_CHAMPIONNATS_ID, R.NUMEC_ELEVE,"
                                                   " R.COMPETITION_ID, R.EPREUVE_ID, R.TYPE_RESULTAT, R.VALEUR_RESULTAT"
                                                   " FROM RESULTATS R JOIN COMPETITIONS C ON C.ID = R.COMPETITION_ID"
                                                   " WHERE R.EPREUVE_ID IS NOT NULL AND R.TYPE_RESULTAT IS NOT NULL"));
            st.execute();
            while (st.fetch()) {
                recResultatExporte r;
                r.structure_numec = st.value(0).toString();
                r.championnat_id = st.value(1).toInt();
                r.numec_eleve = st.value(2).toString();
                r.competition_id = st.value(3).toInt();
                r.epreuve_id = st.value(4).toInt();
                r.type_resultat = st.value(5).toInt();
                r.valeur = st.value(6).toString();
                copie.resultats.append(r);
            }
            st.close();
        }
        // Committing after the reads means that a failed read also leaves the marks uncommitted.
        tr.commit();
    }
    conn->close();
    return copie;
}

QString getEleveNomPrenom(const QString &sEleveNumec)
{
    const auto ds = connectedDB().getQueryDataset(
        QStringLiteral("SELECT NOM, PRENOM FROM ELEVES WHERE NUMEC_ELEVE = ?"), {SqlStr(sEleveNumec)});
    // The first row decides. Trimming removes the separator when one part is missing: "DUPONT"
    // with no first name gives "DUPONT", without a trailing space.
    for (const QVariantList r : ds->rows())
        return (r.at(0).toString() + QLatin1Char(' ') + r.at(1).toString()).trimmed();
    return {};
}
