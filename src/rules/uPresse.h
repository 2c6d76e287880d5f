#pragma once
// The press collector: the first places of each competition and event that
// the result calculators keep for the local press, individuals, relays and
// teams apart, at most the number of places of the workstation settings.
// Printing and export read it; they live above the rules.

#include <QString>

#include <memory>
#include <stdexcept>
#include <vector>

class TInscriptions;

class TPresseItem {
public:
    struct {
        struct {
            QString prefixe; // orders and labels the competitions (a rank letter, a section code)
            QString suffixe;
            int id = 0;
            QString libelle;
            QString description;
        } competition;
        struct {
            int id = 0;
            QString libelle;
            QString libelle_to_sort; // optional text used for sorting
        } epreuve;
        struct {
            int numero = 0;
            QString libelle;
        } journee;
    } inscription;
    int place = 0;
    int priorite = 0;         // order among equal places
    bool non_classee = false; // printed "N.C" instead of a place
    QString nom;              // the student, relay or team name
    QString prenom;
    QString nom_as; // the association's name
    QString ville;  // the association's town
    QString performance_formatee;
    QString membres; // a relay's or team's members as one text
};

// The parameter keys of the three limits (5 when absent or not a number).
inline const QString PRESSE_INDIVIDUEL = QStringLiteral("PRESSE_INDIVIDUEL");
inline const QString PRESSE_RELAIS = QStringLiteral("PRESSE_RELAIS");
inline const QString PRESSE_EQUIPE = QStringLiteral("PRESSE_EQUIPE");

class TPresse {
public:
    // Reads the three limits of the workstation parameters (none without a database).
    TPresse();
    TPresse(const TPresse &) = delete;
    TPresse &operator=(const TPresse &) = delete;

    struct {
        int max_individuel = 5;
        int max_relais = 5;
        int max_equipe = 5;
    } config;
    struct {
        std::vector<std::unique_ptr<TPresseItem>> individuel;
        std::vector<std::unique_ptr<TPresseItem>> relais;
        std::vector<std::unique_ptr<TPresseItem>> equipe;
    } list;
};

// A championship whose kind gives no press rows.
inline const QString PRESSE_KIND_REFUSE =
    QStringLiteral("Le championnat ne peut pas exporter les résultats pour la presse !");

class EPresse : public std::runtime_error {
public:
    explicit EPresse(const QString &message) : std::runtime_error(message.toStdString()) {}
};

// Fills the collector with the rows of the current championship's kind
// (sportHooks().presse), from the entries given or, when none, from all the
// active entries of the championship, loaded here and freed after. The wait
// box's text follows the steps. Raises EPresse for a kind without press rows.
void presse_Preparer(TPresse &presse, TInscriptions *inscriptions);
