#pragma once
// How gymnastics' teams are managed and where its relays keep their reference
// (model/uKindEquipes), registered with its kinds.

void registerGymnastiqueKindEquipes();
