#include "rules/uPresse.h"

#include "core/aParametres.h"
#include "core/uDebugLog.h"

namespace {

int limite(const QString &key)
{
    try {
        return getIntParametre(key, 5);
    } catch (const std::exception &e) {
        // no readable parameters: the default limits, and the reason in the logs
        addDebugMemoLog(
            QStringLiteral("Presse : paramètre %1 illisible (%2), 5 par défaut").arg(key, QString::fromUtf8(e.what())));
        return 5;
    }
}

} // namespace

TPresse::TPresse()
{
    config.max_individuel = limite(PRESSE_INDIVIDUEL);
    config.max_relais = limite(PRESSE_RELAIS);
    config.max_equipe = limite(PRESSE_EQUIPE);
}
