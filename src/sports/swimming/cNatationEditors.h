#pragma once
// The cell editors of the swimming lists; each edits one value of the
// focused row's rFeuilleNage. A time is read through the shared reading of
// marks, in the swim's range (`saisie`, from the window): a typo is refused
// with its message and the time kept; nothing typed clears it. A heat and lane
// are typed "3/5", each a whole number in its range or nothing (0, none); any
// other text is refused the same way.

#include "sports/swimming/rules/uFeuilleNage.h"
#include "ui/cEditors.h"

class TFeuilleNageEditLink : public TCommonEditIntLink {
public:
    rFeuilleNage *record() const;
};

// A heat and a lane of the row, shown "heat/lane": "3-5", "3 5", "3;5"... as heat 3 and lane 5, a missing part 0.
class TFeuilleNageSerieCouloirEditLink : public TFeuilleNageEditLink {
public:
    QString getValue() override;
    void setValue(const QString &value) override;
    bool isValidValue(const QString &value) override;

protected:
    virtual int &serie(rFeuilleNage &r) = 0;
    virtual int &ligne(rFeuilleNage &r) = 0;
};

// One time of the row.
class TFeuilleNageTempsEditLink : public TMarqueEditLink {
public:
    rFeuilleNage *record() const;

protected:
    int marque() override;
    void setMarque(int nValeur) override;
    virtual int &value(rFeuilleNage &r) = 0;
};

class TPerformanceEditLink : public TFeuilleNageTempsEditLink {
protected:
    int &value(rFeuilleNage &r) override { return r.tour.performance; }
};

class TPerformanceReferenceEditLink : public TFeuilleNageTempsEditLink {
protected:
    int &value(rFeuilleNage &r) override { return r.reference.performance; }
};

class TPerformance2EditLink : public TFeuilleNageTempsEditLink {
protected:
    int &value(rFeuilleNage &r) override { return r.tour.second_essai.performance; }
};

class TSerieEtCouloirEditLink : public TFeuilleNageSerieCouloirEditLink {
protected:
    int &serie(rFeuilleNage &r) override { return r.tour.serie; }
    int &ligne(rFeuilleNage &r) override { return r.tour.ligne; }
};

class TSerieEtCouloir2EditLink : public TFeuilleNageSerieCouloirEditLink {
protected:
    int &serie(rFeuilleNage &r) override { return r.tour.second_essai.serie; }
    int &ligne(rFeuilleNage &r) override { return r.tour.second_essai.ligne; }
};
