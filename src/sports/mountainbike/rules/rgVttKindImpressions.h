#pragma once
// What the shared prints, bib, press and programme code read of the mountain-bike kinds: bibs by title and race without
// bar code, a team's bib only in a team, its race naming a team's event, the press parts, and the day's settings of the
// individual kind.

void registerVttKindImpressions();
