#pragma once
// The result upload of every kind: the web-service client's one upload call,
// which sends the texts of the kind's builder in the shape its sport gave. A
// sport registers an upload of its own only for what comes before (the racket
// sports ask which competition).

class TSportDispatch;

void registerResultatsUploads(TSportDispatch &dispatch);
