#pragma once
// The result upload of each kind of championship, through the web-service
// client's transport and the kinds' builders. A sport may register its own
// upload over it.

class TSportDispatch;

void registerResultatsUploads(TSportDispatch &dispatch);
