#include "interface/conteneur.h"

#include <algorithm>

namespace {

bool Sauter(PACKFILE* Fichier, long Taille) {
    if (Taille < 0) return false;
    while (Taille > 0 && pack_getc(Fichier) != EOF) --Taille;
    return Taille == 0;
}

// An object is its properties (a mark, a name, a size, a text), then its type, its stored size,
// its full size and its bytes.
bool Sauter_un_objet(PACKFILE* Fichier) {
    long Type = 0;
    while ((Type = pack_mgetl(Fichier)) == DAT_PROPERTY) {
        pack_mgetl(Fichier);
        if (!Sauter(Fichier, pack_mgetl(Fichier))) return false;
    }
    const long Taille = pack_mgetl(Fichier);
    return Type != DAT_END && Taille >= 0 && Sauter(Fichier, 4 + Taille);
}

// Allegro's loader crashes on a file that ends before its last object does.
bool Est_entier(const char* Nom) {
    PACKFILE* Fichier = pack_fopen(Nom, F_READ_PACKED);
    if (!Fichier) return false;
    long Restants = pack_mgetl(Fichier) == DAT_MAGIC ? pack_mgetl(Fichier) : -1;
    while (Restants > 0 && Sauter_un_objet(Fichier)) --Restants;
    pack_fclose(Fichier);
    return Restants == 0;
}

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
    DATAFILE* Conteneur = Est_entier(Nom) ? load_datafile(Nom) : nullptr;
    if (!Conteneur) return nullptr;
    const int Nombre = Nombre_d_objets(Conteneur);
    const auto Est_present = [&](T_Objet_attendu Attendu) {
        return Attendu.Indice < Nombre && Est_du_type(Conteneur[Attendu.Indice], Attendu.Type);
    };
    if (std::ranges::all_of(Attendus, Est_present)) return Conteneur;
    unload_datafile(Conteneur);
    return nullptr;
}
