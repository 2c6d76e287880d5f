#pragma once
// The best-team search of the outdoor teams: of the cotations of a team's
// candidates, with its relay, the valid scoring of the highest total. It
// explains every choice in the feedback, the wait box and a trace file of
// the log folder (one per calculation).

#include "sports/athletics/rules/rgAthlePleinAirPointage.h"
#include "sports/athletics/rules/rgAthlePleinAirResultatEquipes.h"

#include <QFile>
#include <QTextStream>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TRgAthlePleinAirResultatsFeedback;

class TRgAthlePleinAirEquipeListe {
public:
    std::vector<TAthlePleinAirParticipant *> participants; // not owned
    TSortedStringList<> numecs{TDuplicates::Ignore};
    void add(TAthlePleinAirParticipant *participant);
};

// The sets one search has judged, one bit per set of its list: sets that
// differ in their last cotations sit side by side. The table is kept from one
// search to the next and only its used part is emptied.
class TAthlePleinAirMemo {
public:
    // A search over a list of nCotations.
    void nouvelleRecherche(int nCotations);
    // Whether the set was met in this search; it is remembered.
    bool dejaVu(uint32_t masque)
    {
        uint64_t &mot = FBits[masque >> 6];
        const uint64_t bit = uint64_t(1) << (masque & 63);
        const bool vu = (mot & bit) != 0;
        mot |= bit;
        return vu;
    }

    // The set's bit is asked for soon: its word is read ahead.
    void prefetch(uint32_t masque) const { __builtin_prefetch(&FBits[masque >> 6]); }

private:
    std::vector<uint64_t> FBits;
};

// The traversal of the sets of a search list (highest points first): from the
// whole list, an incorrect set of more than 6 cotations branches into the sets
// without each of its cotations, in order. Each set is judged once; a set
// whose total cannot beat the best one is not judged; an equal total never
// replaces the first set found.
class TAthlePleinAirRecherche {
public:
    static constexpr int ITERATIONS_MAX = 500000;
    static constexpr int ITERATIONS_SANS_EQUIPE = 300000;
    static constexpr int COTATIONS_MAX = 25;

    // liste: positions in the pointage, at most COTATIONS_MAX; memo: the table of a searcher, or one of its own.
    TAthlePleinAirRecherche(const TAthlePleinAirPointage &pointage, std::vector<int> liste,
                            TAthlePleinAirMemo *memo = nullptr);

    std::function<void(int iterations)> onIteration;           // every set judged
    std::function<void(uint32_t masque, int total)> onCorrect; // a better set found
    std::function<void()> onAbandon;                           // nothing found after ITERATIONS_SANS_EQUIPE sets

    void run();
    uint32_t meilleur = 0; // bit i: position i of the list
    int meilleurTotal = 0;
    int iterations = 0; // distinct sets judged
    int correctes = 0;
    int64_t memo = 0;    // sets met again, not judged again
    bool coupee = false; // a limit cut the search
    const std::vector<int> &liste() const { return FListe; }
    // The pointage positions of a set, in list order.
    std::vector<int> positions(uint32_t masque) const;
    int total(uint32_t masque) const;

private:
    const TAthlePleinAirPointage &FPointage;
    std::vector<int> FListe;
    TAthlePleinAirMemo FMemoPropre;
    TAthlePleinAirMemo &FVus;
    bool FAbandon = false;
    void search(uint32_t masque, int total);
};

class TRgAthlePleinAirEquipe {
public:
    static constexpr int MAX_COTATIONS_POINTAGE = TAthlePleinAirRecherche::COTATIONS_MAX;

    bool debug_file_enabled = true;
    int nb_eleves_max_par_equipe = 0;
    int nb_eleves_min_par_equipe = 0;
    // What the searches cost, for the benches.
    struct {
        int64_t statuts = 0, memo = 0;
        int recherches = 0, coupees = 0;
    } compteurs;

    // A trace file that cannot be written is said in the feedback's warnings; the calculation goes on.
    explicit TRgAthlePleinAirEquipe(TRgAthlePleinAirResultatsFeedback *feedback, bool bTrace = true);
    ~TRgAthlePleinAirEquipe();
    TRgAthlePleinAirEquipe(const TRgAthlePleinAirEquipe &) = delete;
    TRgAthlePleinAirEquipe &operator=(const TRgAthlePleinAirEquipe &) = delete;

    QString traceFileName() const { return FTrace.fileName(); }
    void addDebug(const QString &text, TRgAthlePleinAirResultatsFeedback *feedback);
    bool calculateCompleteAndBestTeam_Formee(TRgAthlePleinAirResultatEquipes &equipes,
                                             TRgAthlePleinAirResultatEquipe &equipe,
                                             TRgAthlePleinAirResultatsFeedback *feedback, int nEquipe, int nEquipes);
    bool calculateCompleteAndBestTeam_Auto(TRgAthlePleinAirResultatEquipes &equipes,
                                           TRgAthlePleinAirResultatEquipe &equipe,
                                           TRgAthlePleinAirResultatsFeedback *feedback);
    bool calculateCompleteAndBestTeam_Pointage(const TRgAthlePleinAirEquipeListe &sauts,
                                               const TRgAthlePleinAirEquipeListe &lancers,
                                               const TRgAthlePleinAirEquipeListe &courses, TAthlePleinAirRelais *relais,
                                               TRgAthlePleinAirResultatEquipe &equipe,
                                               TRgAthlePleinAirResultatsFeedback *feedback, int nEquipe, int nEquipes);
    // The candidate line of a participant in the feedback.
    static QString getLigneCandidat(const TAthlePleinAirParticipant &p);

private:
    TAthlePleinAirMemo FMemo;
    QFile FTrace;
    std::unique_ptr<QTextStream> FTraceStream;
    bool FErreur = false;
    void trace(const QString &text);
    void info(const QString &text, TRgAthlePleinAirResultatsFeedback *feedback);
    void erreur(const QString &text, TRgAthlePleinAirResultatsFeedback *feedback);
    void succes(const QString &text, TRgAthlePleinAirResultatsFeedback *feedback);
};
