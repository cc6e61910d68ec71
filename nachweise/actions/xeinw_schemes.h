// xeinw_schemes.h - the eight load schemes of the load-structure wizard:
// their input values (alive for the whole run, changed only by the count
// pages), the count pages drawn into a view area and the generators that
// build a first load structure into the action editor's model.
#pragma once

inline constexpr int LASTSCHEMA_LANES = 9;

struct Lastschema_Inputs_DIN1055 {
    double permanent;
    double imposed[3];
    double lanes30;
    double cases30[LASTSCHEMA_LANES];
    int alt30[LASTSCHEMA_LANES];
    double lanes160;
    double cases160[LASTSCHEMA_LANES];
    int alt160[LASTSCHEMA_LANES];
    double roof;
    int roof_alt;
    double snow;
    int snow_alt;
    double wind;
    int wind_alt;
    double temperature, settlement, other, liquid;
    double restraint[3];  // temperature, settlement, other
    double prestress, accidental, earthquake;
    double imperfections;
};

struct Lastschema_Inputs_DIN18800 {
    double permanent;
    double traffic;
    double runways;
    double positions[LASTSCHEMA_LANES];
    double roof;
    int roof_alt;
    double snow;
    int snow_alt;
    double wind;
    int wind_alt;
    double temperature, settlement, accidental;
    double imperfections;
};

// One set per bridge scheme; inputs a scheme does not offer stay unused.
struct Lastschema_Inputs_Bridge {
    double girders, axes, spans, lanes, tracks;
    double tandem[LASTSCHEMA_LANES], lm3[LASTSCHEMA_LANES], slw[LASTSCHEMA_LANES];
    double uic71[LASTSCHEMA_LANES], sw0[LASTSCHEMA_LANES], sw2[LASTSCHEMA_LANES];
    int g1, g2, g3, earth;
    int pre_immediate, pre_subsequent, pre_unbonded, pre_external;
    int settle_probable, settle_possible, bearing_exchange;
    int temperature, wind, footway;
    double prestress_cases, earthquake_cases, accidental_cases;
};

extern Lastschema_Inputs_DIN1055 Lastschema_DIN1055;
extern Lastschema_Inputs_DIN18800 Lastschema_DIN18800;
// Indexed by the wizard position 0..7; entries 0 and 2 unused.
extern Lastschema_Inputs_Bridge Lastschema_Bridge[8];
// Nonzero when the count pages show the line "Imperfektionen".
extern int Lastschema_Imperfections_Allowed;
void Reset_Lastschema_Inputs();
void Reset_Building_Lastschema_Inputs();
void Reset_Bridge_Lastschema_Inputs();
// Which optional inputs a bridge scheme at a wizard position offers.
int Lastschema_Bridge_Has_Extras(int position);   // earth pressure, unbonded and external prestress, earthquake
int Lastschema_Bridge_Has_Footway(int position);

void Generate_Lastschema_DIN1055();
void Generate_Lastschema_DIN18800();
void Generate_Lastschema_Strassenbruecke_EC();
void Generate_Lastschema_Eisenbahnbruecke_EC();
void Generate_Lastschema_Strassenbruecke_DIN1072();
void Generate_Lastschema_Gehwegbruecke_DIN1072();
void Generate_Lastschema_Gehwegbruecke_EC();
void Generate_Lastschema_Eisenbahnbruecke_DIN1072();

void Build_Lastschema_Page_DIN1055(int area, int first);
void Build_Lastschema_Page_DIN18800(int area, int first);
void Build_Lastschema_Page_Strassenbruecke_EC(int area, int first);
void Build_Lastschema_Page_Eisenbahnbruecke_EC(int area, int first);
void Build_Lastschema_Page_Strassenbruecke_DIN1072(int area, int first);
void Build_Lastschema_Page_Gehwegbruecke_DIN1072(int area, int first);
void Build_Lastschema_Page_Gehwegbruecke_EC(int area, int first);
void Build_Lastschema_Page_Eisenbahnbruecke_DIN1072(int area, int first);
