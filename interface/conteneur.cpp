/*
 * Opens an Allegro data file and hands it over only if each object the caller expects is there
 * with the right type, so that later code can index and cast without checking.
 */
#include "interface/conteneur.h"

#include <algorithm>

#include "platform/data_file.h"

namespace {

int Nombre_d_objets(const DATAFILE* Conteneur) {
    int Nombre = 0;
    while (Conteneur[Nombre].type != DAT_END) ++Nombre;
    return Nombre;
}

// Allegro hands a palette over as raw bytes, however few.
bool Est_du_type(const DATAFILE& Entree, int Type) {
    if (Entree.type != Type || !Entree.dat) return false;
    return Type != DAT_PALETTE || Entree.size >= static_cast<long>(sizeof(PALETTE));
}

}  // namespace

DATAFILE* Charger_conteneur(const char* Nom, const std::vector<T_Objet_attendu>& Attendus) {
    DATAFILE* Conteneur = platform::is_whole_data_file(Nom) ? load_datafile(Nom) : nullptr;
    if (!Conteneur) return nullptr;
    const int Nombre = Nombre_d_objets(Conteneur);
    const auto Est_present = [&](T_Objet_attendu Attendu) {
        // The index is tested first, so that no entry past the end mark is read.
        return Attendu.Indice < Nombre && Est_du_type(Conteneur[Attendu.Indice], Attendu.Type);
    };
    if (std::ranges::all_of(Attendus, Est_present)) return Conteneur;
    // The caller gets only null and could not free the refused file itself.
    unload_datafile(Conteneur);
    return nullptr;
}
