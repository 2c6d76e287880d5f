#pragma once
// Puts the participants hub and the per-round values viewer at the disposal
// of the layers below: the main window's participants entry, and the
// participants and per-round values answers of the set-up services (the
// other answers stay those installed before).

void registerParticipantsWindows();
