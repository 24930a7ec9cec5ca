// Counting the moves of a position without listing them: all the pieces that go one way go at once.
// The search spends most of its time here.
#include <cstring>

#include "rules/echiquie.h"
#include "rules/marche.h"

namespace {

// Adds one side's captures to the census and to Config_Echec, and with Compter its moves too.
template <T_Couleur Couleur, bool Compter>
struct T_Recenseur {
    C_Echiquier& Echiquier;
    T_Recensement& Total;

    void Ajouter(T_Cases Arrivees) {
        if (Compter) Total.Nombre_coups += Nombre_de(Arrivees);
        const T_Cases Prises = Arrivees & Echiquier.Cases_de(Adversaire(Couleur));
        Pour_chaque_case(
            Prises, [&](T_Position Case) { ++Echiquier.Config_Echec[Case.Colonne][Case.Ligne]; });
        Total.En_prise |= Prises;
    }

    template <T_Modele Modele>
    void Recenser(T_Cases Departs) {
        if (Departs == 0) return;
#pragma GCC unroll 8  // each direction then becomes a few constant shifts
        for (const T_Pas Pas : Directions_de(Modele, Couleur)) {
            const T_Cases Arrivees = Arrivees_vers(Pas, Couleur, Modele, Departs, Echiquier);
            const T_Cases Promotions = Arrivees & Cases_de_promotion(Couleur, Modele);
            Ajouter(Arrivees);
            if (Promotions != 0) Ajouter(Promotions);
        }
    }

    void Recenser_le_camp() {
        const auto Les = [&](T_Modele Modele) { return Echiquier.Cases_de(Couleur, Modele); };
        Recenser<PION>(Les(PION));
        Recenser<CAVALIER>(Les(CAVALIER));
        Recenser<FOU>(Les(FOU) | Les(REINE));
        Recenser<TOUR>(Les(TOUR) | Les(REINE));
        Recenser<ROI>(Les(ROI));
        if (!Compter || Les(ROI) == 0) return;
        for (const T_Type_coup Roque : ROQUES) {
            Total.Nombre_coups += Peut_roquer(Couleur, Roque, Echiquier);
        }
    }
};

template <T_Couleur Couleur>
[[gnu::flatten]] T_Recensement Recenser_par_ensembles(C_Echiquier& Echiquier) {
    T_Recensement Total{};
    std::memset(Echiquier.Config_Echec, 0, sizeof Echiquier.Config_Echec);
    T_Recenseur<Couleur, true>{Echiquier, Total}.Recenser_le_camp();
    T_Recenseur<Adversaire(Couleur), false>{Echiquier, Total}.Recenser_le_camp();
    return Total;
}

// The slow way, for the positions of damaged saved games: a set cannot hold a square twice.
T_Recensement Recenser_par_liste(C_Echiquier& Echiquier, T_Couleur Couleur) {
    Liste_de_coups Liste;
    Echiquier.Coups_possibles(Couleur, &Liste, SANS_TER);
    T_Recensement Total{.Nombre_coups = Liste.Nombre_coups, .En_prise = 0};
    Echiquier.Coups_possibles(Adversaire(Couleur), &Liste, SANS_TER);
    Echiquier.Construire_Config_Echec(&Liste);
    Pour_chaque_case(TOUTES_LES_CASES, [&](T_Position Case) {
        if (Echiquier.Config_Echec[Case.Colonne][Case.Ligne] > 0) Total.En_prise |= Seule(Case);
    });
    return Total;
}

}  // namespace

T_Recensement C_Echiquier::Recenser_coups(T_Couleur Couleur) {
    if (Cases_partagees != 0) return Recenser_par_liste(*this, Couleur);
    return Couleur == BLANC ? Recenser_par_ensembles<BLANC>(*this)
                            : Recenser_par_ensembles<NOIR>(*this);
}
