#pragma once
// The racket sports join the program: badminton and table-tennis
// championships, individual and team.

struct TSportRegistration;

void registerSportRaquettes(TSportRegistration &r);
