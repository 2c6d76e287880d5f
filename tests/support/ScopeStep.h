#pragma once
// A step of a modal script that answers the scope question: the current item or all of them.

#include "support/ModalScript.h"
#include "ui/fBoxCurrentOrAll.h"

#include <QRadioButton>

inline ModalScript::Step scope(enumPerimetreAction choix)
{
    return [choix](QWidget *w) {
        auto *f = modalWindow<TFormCurrentOrAll>(w);
        ASSERT_TRUE(f);
        (choix == pi_courante ? f->rbtnCurrent : f->rBtnAll)->setChecked(true);
        f->setModalResult(mrOk);
    };
}
