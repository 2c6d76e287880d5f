#pragma once
// Gymnastics joins the program: the press rows and the result texts of its
// six kinds of championship.

struct TSportRegistration;

void registerSportGymnastique(TSportRegistration &r);
