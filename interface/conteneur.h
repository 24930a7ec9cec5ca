// Loading Allegro data files, whose objects the game takes by index.
#pragma once

#include <allegro.h>

#include <vector>

struct T_Objet_attendu {
    int Indice;
    int Type;  // DAT_BITMAP and so on
};

// Null when the file is absent or damaged, or lacks one of the objects.
DATAFILE* Charger_conteneur(const char* Nom, const std::vector<T_Objet_attendu>& Attendus);

template <class T>
T* Objet(const DATAFILE* Conteneur, int Indice) {
    return static_cast<T*>(Conteneur[Indice].dat);
}
