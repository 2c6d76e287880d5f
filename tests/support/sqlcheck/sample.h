#pragma once
// The SQL text check's own sample, never compiled: four literals hold SQL,
// the rest must not count. SELECT * FROM T in a comment is not code.
/* DELETE FROM T in a block comment neither */

inline const char *kJoined = "SELECT ID" // split over two literals
                             " FROM T";
inline const char16_t *kWide = u"UPDATE ELEVES SET NOM = ?";
inline const char *kRaw = R"(DELETE FROM T WHERE ID = ?)";
inline const char *kClause = " WHERE ID = ?";

inline const char *kFrench = "Sélectionner un élève dans la liste";
inline const char *kEnglish = "select the rows you want, then delete them";
inline const char *kQuote = "\"";
inline const char kChar = '"';
inline const char *kAfterChar = "Mise à jour des inscriptions";
