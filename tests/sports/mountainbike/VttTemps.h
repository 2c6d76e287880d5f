#pragma once
// A mountain-bike time typed as minutes, seconds and hundredths (mmsscc), in
// hundredths, as a test works its results out by hand.

inline int vttCentiemes(int mmsscc)
{
    return mmsscc / 10000 * 6000 + mmsscc / 100 % 100 * 100 + mmsscc % 100;
}
