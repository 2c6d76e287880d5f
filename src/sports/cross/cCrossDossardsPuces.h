#pragma once
// The chip-timing file's commands: the file asked (in the folder of the last
// one chosen), written whole, or read and its feedback shown.

class TCompetitions;
class TInscriptions;

// False when cancelled or when the file could not be written (told).
bool dossardsPuces_Export(const TInscriptions &inscriptions, const TCompetitions &competitions);
// The feedback lines are shown; false when no file was chosen or it could not be read.
bool dossardsPuces_Import(TInscriptions &inscriptions, const TCompetitions &competitions);
