#include "standin/uStandInServices.h"

QString standInField(const TStandInFields &fields, const QString &name)
{
    for (const auto &f : fields)
        if (f.first == name)
            return f.second;
    return {};
}

QJsonObject standInStatus(int code, const QString &message, const QJsonObject &members)
{
    QJsonObject o = members;
    o.insert(QStringLiteral("status"),
             QJsonObject{{QStringLiteral("code"), code}, {QStringLiteral("message"), message}});
    return o;
}

namespace {

QJsonObject success(const QJsonObject &members = {})
{
    return standInStatus(0, QStringLiteral("OK"), members);
}

TStandInService get(const char *name, std::function<QJsonObject(const TStandInFields &)> answer = {})
{
    return {QString::fromLatin1(name), QStringLiteral("GET"), std::move(answer)};
}

TStandInService post(const char *name, std::function<QJsonObject(const TStandInFields &)> answer = {})
{
    return {QString::fromLatin1(name), QStringLiteral("POST"), std::move(answer)};
}

} // namespace

const std::vector<TStandInService> &standInServices()
{
    static const std::vector<TStandInService> services = {
        get("get_profil"),
        get("sw_get_structure_list"),
        get("sw_get_structure_gestionnaire_list"),
        get("sw_get_championnat_list"),
        get("sw_get_championnat_content"),
        get("sw_get_inscrit_list"),
        get("sw_get_eleve_list"),
        post("set_resultats_cross"),
        post("set_resultats_natation"),
        post("set_resultats_athletisme_indoor_triathlon"),
        post("set_resultats_athletisme_indoor"),
        post("set_resultats_gymnastique_elite_femme"),
        post("set_resultats_generique"),
        post("set_cotations"),
        get("get_cotations"),
        // up to date unless a test says otherwise
        get("get_version",
            [](const TStandInFields &f) {
                return success({{QStringLiteral("url"), QString()},
                                {QStringLiteral("current_version"), standInField(f, QStringLiteral("version"))}});
            }),
        get("get_test",
            [](const TStandInFields &f) {
                QString m = standInField(f, QStringLiteral("test_message"));
                if (standInField(f, QStringLiteral("majuscule")) == QLatin1String("1"))
                    m = m.toUpper();
                return success({{QStringLiteral("result_message"), m}});
            }),
        post("post_texte",
             [](const TStandInFields &f) {
                 return success({{QStringLiteral("texte"), standInField(f, QStringLiteral("texte"))}});
             }),
    };
    return services;
}

const TStandInService *findStandInService(const QString &name)
{
    for (const TStandInService &s : standInServices())
        if (s.name == name)
            return &s;
    return nullptr;
}
