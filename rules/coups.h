// The list of moves: the record of a game, and every working list of the rules and the search.
#pragma once

#include "rules/types.h"

struct S_Coup_chaine {
    T_Coup Coup;
    S_Coup_chaine* Suivant;
    S_Coup_chaine* Precedent;
};
using T_Coup_chaine = S_Coup_chaine;

// A doubly linked list that owns its nodes, with a cursor on the last move played.
// Anyone may read the fields; only the operations change them.
class Liste_de_coups {
public:
    // From Retour and Avancer: the cursor has reached no move, and nothing was copied.
    static constexpr int PLUS_DE_COUP = -2;

    S_Coup_chaine* Tete_liste = nullptr;
    S_Coup_chaine* Queue_liste = nullptr;
    S_Coup_chaine* Coup_courant = nullptr;  // null: before the first move
    int Nombre_coups = 0;

    Liste_de_coups() = default;
    Liste_de_coups(const Liste_de_coups&) = delete;
    Liste_de_coups& operator=(const Liste_de_coups&) = delete;
    ~Liste_de_coups() { Vider(); }

    // Appends after the tail and moves the cursor there.
    void Empiler_coup(const T_Coup& Le_coup);
    // Puts before the head. The cursor stays, unless the list was empty.
    void Inserer(const T_Coup& Le_coup);
    // Takes the head out, if there is one. A cursor on it ends up before the first move.
    void Retirer(T_Coup& Coup);
    // Drops every move after the cursor.
    void Tronquer();
    void Vider();

    // Step the cursor, copy the move that it reaches and return 0; or return PLUS_DE_COUP.
    // Retour from the first move does the latter, but still steps, to before that move.
    int Retour(T_Coup* Le_coup);
    int Avancer(T_Coup* Le_coup);
    // Copies the move under the cursor, if there is one.
    void Courant(T_Coup* Le_coup) const;

    S_Coup_chaine* Tete() const { return Tete_liste; }
    S_Coup_chaine* Apres_courant() const { return Coup_courant ? Coup_courant->Suivant : Tete(); }
    // Nothing to take back.
    T_Booleen Courant_en_premier() const { return Booleen(Coup_courant == nullptr); }
    // Nothing to replay.
    T_Booleen Courant_en_dernier() const { return Booleen(Coup_courant == Queue_liste); }
    // With the cursor before the first move, this counts the whole list.
    int Nombre_coups_avant_Coup_courant() const;

    // Finds the first move between two squares.
    T_Booleen Recherche(int Colonne_dep, int Ligne_dep, int Colonne_arr, int Ligne_arr,
                        T_Coup& Coup_Trouve) const;
    // Whether one of the moves takes a king.
    T_Booleen Echec_au_roi() const;

    // The first move that passes a test; null if none does.
    template <class T_Test>
    const T_Coup* Trouver(T_Test Convient) const {
        for (const S_Coup_chaine* Noeud = Tete_liste; Noeud; Noeud = Noeud->Suivant) {
            if (Convient(Noeud->Coup)) return &Noeud->Coup;
        }
        return nullptr;
    }

    // Writes the moves up to the cursor to an open file. FAUX after a failed or short write.
    T_Booleen Sauver(int handle) const;
    // Appends the moves in the rest of an open file; a last fragment of a record is dropped.
    // FAUX at a read error or a record out of range, with the moves before it appended.
    T_Booleen Charger(int handle);

    // For debugging: dumps the list on the standard output.
    void Afficher() const;
};
