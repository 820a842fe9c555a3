<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>GasifierWindow</name>
    <message>
        <source>The fuel has changed since these results: Calculate again.</source>
        <translation>Le combustible a changé depuis ces résultats : recalculez.</translation>
    </message>
    <message>
        <source>%1: "%2" is refused, the value lies from %3 to %4; it stays %5</source>
        <translation>%1 : « %2 » est refusé, la valeur est comprise entre %3 et %4 ; elle reste %5</translation>
    </message>
    <message>
        <source>Gasifier estimate</source>
        <translation>Estimation du gazéifieur</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>Calc&amp;uler</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Estimate the gasifier for the fuel of the main window</source>
        <translation>Estimer le gazéifieur pour le combustible de la fenêtre principale</translation>
    </message>
    <message>
        <source>Copy the result table as tab-separated text</source>
        <translation>Copier le tableau des résultats en texte séparé par des tabulations</translation>
    </message>
    <message>
        <source>Oxygen ratio</source>
        <translation>Rapport d’oxygène</translation>
    </message>
    <message>
        <source>Steam</source>
        <translation>Vapeur</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>What the curves are drawn over: the oxygen ratio 0.15-0.6, the steam 0-1 kg/kg or the temperature 1000-2000 K</source>
        <translation>En fonction de quoi les courbes sont tracées : le rapport d’oxygène 0,15–0,6, la vapeur 0–1 kg/kg ou la température 1000–2000 K</translation>
    </message>
    <message>
        <source>S&amp;weep over</source>
        <translation>&amp;Faire varier</translation>
    </message>
    <message>
        <source>wet mol-%</source>
        <translation>humide % mol</translation>
    </message>
    <message>
        <source>dry mol-%</source>
        <translation>sec % mol</translation>
    </message>
    <message>
        <source> per kg of fuel as fed</source>
        <translation> par kg de combustible tel qu’alimenté</translation>
    </message>
    <message>
        <source>Oxygen</source>
        <translation>Oxygène</translation>
    </message>
    <message>
        <source>kg of O2</source>
        <translation>kg d’O2</translation>
    </message>
    <message>
        <source>Oxygen purity</source>
        <translation>Pureté de l’oxygène</translation>
    </message>
    <message>
        <source>Mole fraction of O2 in the oxidant, the rest N2</source>
        <translation>Fraction molaire d’O2 dans l’oxydant, le reste N2</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Air</translation>
    </message>
    <message>
        <source>kg of air (21 % O2, 79 % N2 by mole)</source>
        <translation>kg d’air (21 % O2, 79 % N2 en moles)</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Eau</translation>
    </message>
    <message>
        <source>kg of liquid water fed with the fuel (a slurry)</source>
        <translation>kg d’eau liquide alimentée avec le combustible (une suspension)</translation>
    </message>
    <message>
        <source>, 250 to 1500 K</source>
        <translation>, de 250 à 1500 K</translation>
    </message>
    <message>
        <source>Fuel temperature</source>
        <translation>Température du combustible</translation>
    </message>
    <message>
        <source>The fuel's and the water's temperature</source>
        <translation>La température du combustible et de l’eau</translation>
    </message>
    <message>
        <source>Agent temperature</source>
        <translation>Température de l’agent</translation>
    </message>
    <message>
        <source>The oxygen's and the air's temperature</source>
        <translation>La température de l’oxygène et de l’air</translation>
    </message>
    <message>
        <source>Steam temperature</source>
        <translation>Température de la vapeur</translation>
    </message>
    <message>
        <source>The steam's temperature</source>
        <translation>La température de la vapeur</translation>
    </message>
    <message>
        <source>sat&amp;urated</source>
        <translation>&amp;saturée</translation>
    </message>
    <message>
        <source>Steam at the agent's temperature, or at the saturation temperature at the pressure when higher</source>
        <translation>Vapeur à la température de l’agent, ou à la température de saturation à la pression si elle est plus élevée</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Pression</translation>
    </message>
    <message>
        <source>Gasifier pressure, 0.01 to 200 bar</source>
        <translation>Pression du gazéifieur, de 0,01 à 200 bar</translation>
    </message>
    <message>
        <source>Carbon conversion</source>
        <translation>Conversion du carbone</translation>
    </message>
    <message>
        <source>Gasified fraction of the fuel's carbon; the rest leaves as char</source>
        <translation>Fraction gazéifiée du carbone du combustible ; le reste sort sous forme de char</translation>
    </message>
    <message>
        <source>Shift approach</source>
        <translation>Écart de la conversion</translation>
    </message>
    <message>
        <source>K: the constant of CO + H2O = CO2 + H2 is taken at the gasifier temperature plus this</source>
        <translation>K : la constante de CO + H2O = CO2 + H2 est prise à la température du gazéifieur plus cette valeur</translation>
    </message>
    <message>
        <source>Methane approach</source>
        <translation>Écart du méthane</translation>
    </message>
    <message>
        <source>K: the same for CH4 + H2O = CO + 3 H2</source>
        <translation>K : de même pour CH4 + H2O = CO + 3 H2</translation>
    </message>
    <message>
        <source>&amp;Adiabatic, heat loss [%]</source>
        <translation>&amp;Adiabatique, perte thermique [%]</translation>
    </message>
    <message>
        <source>The temperature is the result; the heat loss is a share of the fuel's LHV as received</source>
        <translation>La température est le résultat ; la perte thermique est une part du PCI du combustible brut</translation>
    </message>
    <message>
        <source>Heat loss</source>
        <translation>Perte thermique</translation>
    </message>
    <message>
        <source>% of the fuel's lower heating value as received</source>
        <translation>% du pouvoir calorifique inférieur du combustible brut</translation>
    </message>
    <message>
        <source>&amp;Temperature [K]</source>
        <translation>&amp;Température [K]</translation>
    </message>
    <message>
        <source>The temperature is given; the duty is the result</source>
        <translation>La température est donnée ; la puissance thermique est le résultat</translation>
    </message>
    <message>
        <source>Gasifier temperature, 400 to 3500 K</source>
        <translation>Température du gazéifieur, de 400 à 3500 K</translation>
    </message>
    <message>
        <source>&amp;Oxygen [kg/kg fuel]</source>
        <translation>&amp;Oxygène [kg/kg combustible]</translation>
    </message>
    <message>
        <source>Oxygen &amp;purity [mol/mol]</source>
        <translation>&amp;Pureté de l’oxygène [mol/mol]</translation>
    </message>
    <message>
        <source>A&amp;ir [kg/kg fuel]</source>
        <translation>A&amp;ir [kg/kg combustible]</translation>
    </message>
    <message>
        <source>&amp;Steam [kg/kg fuel]</source>
        <translation>Vapeu&amp;r [kg/kg combustible]</translation>
    </message>
    <message>
        <source>&amp;Water [kg/kg fuel]</source>
        <translation>&amp;Eau [kg/kg combustible]</translation>
    </message>
    <message>
        <source>&amp;Fuel temperature [K]</source>
        <translation>Température du combusti&amp;ble [K]</translation>
    </message>
    <message>
        <source>A&amp;gent temperature [K]</source>
        <translation>Température de l’a&amp;gent [K]</translation>
    </message>
    <message>
        <source>Steam temperature [&amp;K]</source>
        <translation>Température de la vapeur [&amp;K]</translation>
    </message>
    <message>
        <source>P&amp;ressure [bar]</source>
        <translation>Pressio&amp;n [bar]</translation>
    </message>
    <message>
        <source>Carbon co&amp;nversion</source>
        <translation>Con&amp;version du carbone</translation>
    </message>
    <message>
        <source>Shift approac&amp;h [K]</source>
        <translation>Écart de la conversion (s&amp;hift) [K]</translation>
    </message>
    <message>
        <source>&amp;Methane approach [K]</source>
        <translation>Écart du &amp;méthane [K]</translation>
    </message>
    <message>
        <source>Feeds and conditions</source>
        <translation>Alimentations et conditions</translation>
    </message>
    <message>
        <source>No charts: </source>
        <translation>Pas de graphiques : </translation>
    </message>
    <message>
        <source>Temperature [K]</source>
        <translation>Température [K]</translation>
    </message>
    <message>
        <source>Temperature [°C]</source>
        <translation>Température [°C]</translation>
    </message>
    <message>
        <source>Pressure [bar]</source>
        <translation>Pression [bar]</translation>
    </message>
    <message>
        <source>Char [kmol C/kg]</source>
        <translation>Char [kmol C/kg]</translation>
    </message>
    <message>
        <source>Dry gas yield [Nm3/kg]</source>
        <translation>Rendement en gaz sec [Nm3/kg]</translation>
    </message>
    <message>
        <source>CO + H2 yield [Nm3/kg]</source>
        <translation>Rendement en CO + H2 [Nm3/kg]</translation>
    </message>
    <message>
        <source>H2/CO [mol/mol]</source>
        <translation>H2/CO [mol/mol]</translation>
    </message>
    <message>
        <source>Dry syngas LHV [MJ/Nm3]</source>
        <translation>PCI du gaz de synthèse sec [MJ/Nm3]</translation>
    </message>
    <message>
        <source>Dry syngas HHV [MJ/Nm3]</source>
        <translation>PCS du gaz de synthèse sec [MJ/Nm3]</translation>
    </message>
    <message>
        <source>Cold gas efficiency, LHV [%]</source>
        <translation>Rendement gaz froid, PCI [%]</translation>
    </message>
    <message>
        <source>Cold gas efficiency, HHV [%]</source>
        <translation>Rendement gaz froid, PCS [%]</translation>
    </message>
    <message>
        <source>O2/C fed [mol/mol]</source>
        <translation>O2/C alimenté [mol/mol]</translation>
    </message>
    <message>
        <source>Steam/C fed [mol/mol]</source>
        <translation>Vapeur/C alimenté [mol/mol]</translation>
    </message>
    <message>
        <source>Water/C fed [mol/mol]</source>
        <translation>Eau/C alimenté [mol/mol]</translation>
    </message>
    <message>
        <source>Specific O2 [Nm3/1000 Nm3 CO+H2]</source>
        <translation>O2 spécifique [Nm3/1000 Nm3 CO+H2]</translation>
    </message>
    <message>
        <source>Duty [kJ/kg]</source>
        <translation>Puissance thermique [kJ/kg]</translation>
    </message>
    <message>
        <source>Graphite activity</source>
        <translation>Activité du graphite</translation>
    </message>
    <message>
        <source>Dry syngas [mol-%]</source>
        <translation>Gaz de synthèse sec [% mol]</translation>
    </message>
    <message>
        <source>Dry mol-% and cold gas efficiency (refused points left out)</source>
        <translation>% mol sec et rendement gaz froid (points refusés omis)</translation>
    </message>
    <message>
        <source>O2 fed / O2 for complete burning</source>
        <translation>O2 alimenté / O2 pour combustion complète</translation>
    </message>
    <message>
        <source>Steam [kg/kg fuel]</source>
        <translation>Vapeur [kg/kg combustible]</translation>
    </message>
    <message>
        <source>CGE (LHV)</source>
        <translation>RGF (PCI)</translation>
    </message>
    <message>
        <source>Current case</source>
        <translation>Cas actuel</translation>
    </message>
</context>
<context>
    <name>HeatingValueDialog</name>
    <message>
        <source>Heating value</source>
        <translation>Pouvoir calorifique</translation>
    </message>
    <message>
        <source>&amp;Measured value</source>
        <translation>Valeur &amp;mesurée</translation>
    </message>
    <message>
        <source>Higher (HHV)</source>
        <translation>Supérieur (PCS)</translation>
    </message>
    <message>
        <source>Lower (LHV)</source>
        <translation>Inférieur (PCI)</translation>
    </message>
    <message>
        <source>&amp;Kind</source>
        <translation>&amp;Type</translation>
    </message>
    <message>
        <source>&amp;Basis</source>
        <translation>&amp;Base</translation>
    </message>
    <message>
        <source>&amp;Unit</source>
        <translation>&amp;Unité</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help - Tervalo</source>
        <translation>Aide - Tervalo</translation>
    </message>
    <message>
        <source>About Tervalo</source>
        <translation>À propos de Tervalo</translation>
    </message>
</context>
<context>
    <name>LaboratoryDialog</name>
    <message>
        <source>Laboratory analysis</source>
        <translation>Analyse de laboratoire</translation>
    </message>
    <message>
        <source>&amp;Proximate analysis, air-dried (AD)</source>
        <translation>Analyse &amp;immédiate, séchée à l’air (AD)</translation>
    </message>
    <message>
        <source>&amp;Total moisture (as received)</source>
        <translation>Humidité &amp;totale (brut)</translation>
    </message>
    <message>
        <source>&amp;Ultimate analysis, air-dried (AD)</source>
        <translation>Analyse é&amp;lémentaire, séchée à l’air (AD)</translation>
    </message>
    <message>
        <source>Hydrogen and oxygen with the water's</source>
        <translation>Hydrogène et oxygène avec ceux de l’eau</translation>
    </message>
    <message>
        <source>Mass fractions. OK puts the proximate analysis on AR and the ultimate analysis on MF into the given cells.</source>
        <translation>Fractions massiques. OK place l’analyse immédiate sur AR et l’analyse élémentaire sur MF dans les cellules de saisie.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Fuel type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Ouvrir…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>E&amp;xporter…</translation>
    </message>
    <message>
        <source>Export for si&amp;mulator…</source>
        <translation>Exporter pour si&amp;mulateur…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Réinitialiser</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Calculer</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>D&amp;onnées</translation>
    </message>
    <message>
        <source>&amp;Components…</source>
        <translation>&amp;Composants…</translation>
    </message>
    <message>
        <source>&amp;Heating value…</source>
        <translation>&amp;Pouvoir calorifique…</translation>
    </message>
    <message>
        <source>&amp;Laboratory analysis…</source>
        <translation>Analyse de &amp;laboratoire…</translation>
    </message>
    <message>
        <source>&amp;Gasifier estimate…</source>
        <translation>Estimation du &amp;gazéifieur…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
</context>
<context>
    <name>PlotsWindow</name>
    <message>
        <source>Plots - Tervalo</source>
        <translation>Graphiques - Tervalo</translation>
    </message>
    <message>
        <source>Compare with:</source>
        <translation>Comparer avec :</translation>
    </message>
    <message>
        <source>Tick components of the table to draw their Cp</source>
        <translation>Cochez des composants de la table pour tracer leur Cp</translation>
    </message>
    <message>
        <source>Heat capacity</source>
        <translation>Capacité calorifique</translation>
    </message>
    <message>
        <source>Equilibrium constants</source>
        <translation>Constantes d’équilibre</translation>
    </message>
    <message>
        <source>Saturation pressure</source>
        <translation>Pression de saturation</translation>
    </message>
    <message>
        <source>Saturation temperature</source>
        <translation>Température de saturation</translation>
    </message>
    <message>
        <source>Move the mouse over the plot to read its values.</source>
        <translation>Déplacez la souris sur le graphique pour lire ses valeurs.</translation>
    </message>
    <message>
        <source>Save PNG...</source>
        <translation>Enregistrer en PNG...</translation>
    </message>
    <message>
        <source>Save SVG...</source>
        <translation>Enregistrer en SVG...</translation>
    </message>
    <message>
        <source>Save plot as %1</source>
        <translation>Enregistrer le graphique en %1</translation>
    </message>
    <message>
        <source>%1 picture (*.%2)</source>
        <translation>Image %1 (*.%2)</translation>
    </message>
    <message>
        <source>Heat capacity (calculate to see the fuel molecule's)</source>
        <translation>Capacité calorifique (calculez pour voir celle de la molécule de combustible)</translation>
    </message>
    <message>
        <source>Heat capacity of the fuel molecule, Cp = A + BT + CT²</source>
        <translation>Capacité calorifique de la molécule de combustible, Cp = A + BT + CT²</translation>
    </message>
    <message>
        <source>Cp [kJ/(kmol K)]</source>
        <translation>Cp [kJ/(kmol K)]</translation>
    </message>
    <message>
        <source>Fuel Cp rising</source>
        <translation>Cp du combustible croissant</translation>
    </message>
    <message>
        <source>Fuel Cp past its maximum</source>
        <translation>Cp du combustible après son maximum</translation>
    </message>
    <message>
        <source>Fuel Cp below zero: not physical</source>
        <translation>Cp du combustible négatif : non physique</translation>
    </message>
    <message>
        <source>Temperature T [K]</source>
        <translation>Température T [K]</translation>
    </message>
    <message>
        <source>Equilibrium constants of the gasification reactions</source>
        <translation>Constantes d’équilibre des réactions de gazéification</translation>
    </message>
    <message>
        <source>ln Kp [-]</source>
        <translation>ln Kp [-]</translation>
    </message>
    <message>
        <source>Vapour pressure of water</source>
        <translation>Pression de vapeur de l’eau</translation>
    </message>
    <message>
        <source>Vapour pressure p [bar]</source>
        <translation>Pression de vapeur p [bar]</translation>
    </message>
    <message>
        <source>Saturation temperature of water</source>
        <translation>Température de saturation de l’eau</translation>
    </message>
    <message>
        <source>Pressure p [bar]</source>
        <translation>Pression p [bar]</translation>
    </message>
    <message>
        <source>Saturation temperature T [K]</source>
        <translation>Température de saturation T [K]</translation>
    </message>
</context>
<context>
    <name>WindowFeatures</name>
    <message>
        <source>Recent &amp;files</source>
        <translation>Fichiers &amp;récents</translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation>Exporter en P&amp;DF…</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Copy results</source>
        <translation>&amp;Copier les résultats</translation>
    </message>
    <message>
        <source>&amp;Plots…</source>
        <translation>G&amp;raphiques…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Tervalo &amp;Help</source>
        <translation>&amp;Aide de Tervalo</translation>
    </message>
    <message>
        <source>&amp;About Tervalo</source>
        <translation>À &amp;propos de Tervalo</translation>
    </message>
    <message>
        <source>, mass fraction, on the basis chosen in the list above</source>
        <translation>, fraction massique, sur la base choisie dans la liste ci-dessus</translation>
    </message>
    <message>
        <source>, mass fraction, </source>
        <translation>, fraction massique, </translation>
    </message>
    <message>
        <source>Sum of the %1, mass fraction</source>
        <translation>Somme de l’%1, fraction massique</translation>
    </message>
    <message>
        <source>, as entered</source>
        <translation>, telle que saisie</translation>
    </message>
    <message>
        <source>Proximate analysis: fixed carbon, volatile matter, moisture and ash, mass fractions</source>
        <translation>Analyse immédiate : carbone fixe, matières volatiles, humidité et cendres, fractions massiques</translation>
    </message>
    <message>
        <source>Ultimate analysis: the elements and ash, mass fractions</source>
        <translation>Analyse élémentaire : les éléments et les cendres, fractions massiques</translation>
    </message>
    <message>
        <source>kJ/kg, moisture and ash free</source>
        <translation>kJ/kg, sans humidité ni cendres</translation>
    </message>
    <message>
        <source>Lower heating value, </source>
        <translation>Pouvoir calorifique inférieur, </translation>
    </message>
    <message>
        <source>Measured lower heating value (optional), </source>
        <translation>Pouvoir calorifique inférieur mesuré (facultatif), </translation>
    </message>
    <message>
        <source>Correlation 1: from the dry ultimate analysis, </source>
        <translation>Corrélation 1 : d’après l’analyse élémentaire sèche, </translation>
    </message>
    <message>
        <source>Correlation 2: from the atomic O/C and O/H ratios, </source>
        <translation>Corrélation 2 : d’après les rapports atomiques O/C et O/H, </translation>
    </message>
    <message>
        <source>The lower heating value you measured (optional), </source>
        <translation>Le pouvoir calorifique inférieur que vous avez mesuré (facultatif), </translation>
    </message>
    <message>
        <source>Lower heating value from the dry ultimate analysis, </source>
        <translation>Pouvoir calorifique inférieur d’après l’analyse élémentaire sèche, </translation>
    </message>
    <message>
        <source>Lower heating value from the atomic O/C and O/H ratios, </source>
        <translation>Pouvoir calorifique inférieur d’après les rapports atomiques O/C et O/H, </translation>
    </message>
    <message>
        <source>Each heating value as a percentage of correlation 2</source>
        <translation>Chaque pouvoir calorifique en pourcentage de la corrélation 2</translation>
    </message>
    <message>
        <source>Heating value above as a percentage of correlation 2</source>
        <translation>Pouvoir calorifique ci-dessus en pourcentage de la corrélation 2</translation>
    </message>
    <message>
        <source>Basis the proximate analysis was measured on</source>
        <translation>Base sur laquelle l’analyse immédiate a été mesurée</translation>
    </message>
    <message>
        <source>Basis the ultimate analysis was measured on</source>
        <translation>Base sur laquelle l’analyse élémentaire a été mesurée</translation>
    </message>
    <message>
        <source>Coal or oil: sets the heat capacity and the choice of the heating value</source>
        <translation>Charbon ou fioul : fixe la capacité calorifique et le choix du pouvoir calorifique</translation>
    </message>
    <message>
        <source>Results are up to date.</source>
        <translation>Les résultats sont à jour.</translation>
    </message>
    <message>
        <source>No valid results: Calculate (F5) to get them.</source>
        <translation>Aucun résultat valide : Calculer (F5) pour les obtenir.</translation>
    </message>
    <message>
        <source>the fuel data</source>
        <translation>les données du combustible</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>&amp;Clear the list</source>
        <translation>&amp;Vider la liste</translation>
    </message>
    <message>
        <source>No results to copy: calculate first.</source>
        <translation>Aucun résultat à copier : calculez d’abord.</translation>
    </message>
    <message>
        <source>Results copied.</source>
        <translation>Résultats copiés.</translation>
    </message>
    <message>
        <source>Fuel molecule</source>
        <translation>Molécule de combustible</translation>
    </message>
    <message>
        <source> (table)</source>
        <translation> (table)</translation>
    </message>
    <message>
        <source> (correlation)</source>
        <translation> (corrélation)</translation>
    </message>
    <message>
        <source>Vapour pressure (DewP)</source>
        <translation>Pression de vapeur (DewP)</translation>
    </message>
    <message>
        <source>Saturation temperature (DewT)</source>
        <translation>Température de saturation (DewT)</translation>
    </message>
    <message>
        <source>(not saved)</source>
        <translation>(non enregistré)</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Document PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Written: </source>
        <translation>Écrit : </translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Enregistrer les modifications de %1 ?</translation>
    </message>
</context>
</TS>
