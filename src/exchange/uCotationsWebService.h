#pragma once
// The points-table services of the web-service client, installed as the ones
// the points-table store calls.

void installCotationsWebService();
