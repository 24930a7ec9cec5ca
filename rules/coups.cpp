/*
 * Stores moves in doubly linked lists whose nodes come from one free list shared by every list in
 * the program. Each operation keeps head, tail, cursor and count consistent: the tail's Suivant
 * and the head's Precedent are null, and a null head goes with a null tail. The cursor parts the
 * moves played from those that can be replayed, so truncating and saving both stop at it. Reserve
 * has no lock, so two threads must not change lists at the same time.
 */
#include "rules/coups.h"

#include <utility>

#include "rules/enregistrement.h"
#include "rules/octets.h"

namespace {

// Nodes that have left their list, linked through Suivant. A search goes through millions of
// moves but holds only a few hundred at a time, so it soon stops asking the heap.
S_Coup_chaine* Reserve = nullptr;

S_Coup_chaine* Nouveau_noeud(const T_Coup& Coup, S_Coup_chaine* Suivant, S_Coup_chaine* Precedent) {
    // Reserve->Suivant is read before Reserve is overwritten, which pops the first spare node.
    S_Coup_chaine* Noeud = Reserve ? std::exchange(Reserve, Reserve->Suivant) : new S_Coup_chaine;
    *Noeud = {Coup, Suivant, Precedent};
    return Noeud;
}

// Overwrites the node's Suivant, so callers read its links first.
void Liberer(S_Coup_chaine* Noeud) {
    Noeud->Suivant = std::exchange(Reserve, Noeud);
}

}  // namespace

// Moves after the cursor are kept. To replace moves taken back, call Tronquer first.
void Liste_de_coups::Empiler_coup(const T_Coup& Le_coup) {
    auto* Noeud = Nouveau_noeud(Le_coup, nullptr, Queue_liste);
    (Queue_liste ? Queue_liste->Suivant : Tete_liste) = Noeud;
    Queue_liste = Coup_courant = Noeud;
    ++Nombre_coups;
}

void Liste_de_coups::Inserer(const T_Coup& Le_coup) {
    // An empty list also needs its tail and cursor set, which Empiler_coup does.
    if (!Tete_liste) return Empiler_coup(Le_coup);
    Tete_liste->Precedent = Nouveau_noeud(Le_coup, Tete_liste, nullptr);
    Tete_liste = Tete_liste->Precedent;
    ++Nombre_coups;
}

void Liste_de_coups::Retirer(T_Coup& Coup) {
    S_Coup_chaine* Noeud = Tete_liste;
    if (!Noeud) return;
    Coup = Noeud->Coup;
    Tete_liste = Noeud->Suivant;
    (Tete_liste ? Tete_liste->Precedent : Queue_liste) = nullptr;
    if (Coup_courant == Noeud) Coup_courant = nullptr;
    --Nombre_coups;
    Liberer(Noeud);
}

// Frees from the tail backwards: with five moves and the cursor on the third, the fifth and fourth
// go and the count drops to 3.
void Liste_de_coups::Tronquer() {
    while (Queue_liste != Coup_courant) {
        S_Coup_chaine* Noeud = Queue_liste;
        Queue_liste = Noeud->Precedent;
        --Nombre_coups;
        Liberer(Noeud);
    }
    (Queue_liste ? Queue_liste->Suivant : Tete_liste) = nullptr;
}

void Liste_de_coups::Vider() {
    // With a null cursor, Tronquer runs past the head and frees everything.
    Coup_courant = nullptr;
    Tronquer();
}

int Liste_de_coups::Retour(T_Coup* Le_coup) {
    if (Coup_courant) Coup_courant = Coup_courant->Precedent;
    Courant(Le_coup);
    return Coup_courant ? 0 : PLUS_DE_COUP;
}

int Liste_de_coups::Avancer(T_Coup* Le_coup) {
    if (Courant_en_dernier()) return PLUS_DE_COUP;
    Coup_courant = Apres_courant();
    Courant(Le_coup);
    return 0;
}

void Liste_de_coups::Courant(T_Coup* Le_coup) const {
    if (Coup_courant) *Le_coup = Coup_courant->Coup;
}

int Liste_de_coups::Nombre_coups_avant_Coup_courant() const {
    int Nombre = 0;
    for (auto* Noeud = Tete_liste; Noeud != Coup_courant; Noeud = Noeud->Suivant) ++Nombre;
    return Nombre;
}

T_Booleen Liste_de_coups::Recherche(int Colonne_dep, int Ligne_dep, int Colonne_arr, int Ligne_arr,
                                    T_Coup& Coup_Trouve) const {
    const T_Coup* Trouve = Trouver([&](const T_Coup& Coup) {
        return Coup.Depart.Colonne == Colonne_dep && Coup.Depart.Ligne == Ligne_dep &&
               Coup.Arrivee.Colonne == Colonne_arr && Coup.Arrivee.Ligne == Ligne_arr;
    });
    if (Trouve) Coup_Trouve = *Trouve;
    return Booleen(Trouve);
}

T_Booleen Liste_de_coups::Echec_au_roi() const {
    return Booleen(Trouver([](const T_Coup& Coup) {
        return Est_prise(Coup.Type_coup) && Est_un_roi(Coup.Piece_arr);
    }));
}

T_Booleen Liste_de_coups::Sauver(int handle) const {
    // Before the first move, Apres_courant is the head itself, so nothing is written.
    for (auto* Noeud = Tete_liste; Noeud != Apres_courant(); Noeud = Noeud->Suivant) {
        if (!Ecrire_bloc(handle, Encoder(Noeud->Coup))) return FAUX;
    }
    return VRAI;
}

T_Booleen Liste_de_coups::Charger(int handle) {
    for (;;) {
        T_Enregistrement Enregistrement;
        const auto Lus = Lire_bloc(handle, Enregistrement);
        if (!Lus) return FAUX;
        // A short read, even of zero bytes, is the normal end of the file.
        if (*Lus < Enregistrement.size()) return VRAI;
        const auto Coup = Decoder(Enregistrement);
        if (!Coup) return FAUX;
        Empiler_coup(*Coup);
    }
}
