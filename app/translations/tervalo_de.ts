<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>GasifierWindow</name>
    <message>
        <source>The fuel has changed since these results: Calculate again.</source>
        <translation>Der Brennstoff hat sich seit diesen Ergebnissen geändert: erneut berechnen.</translation>
    </message>
    <message>
        <source>%1: "%2" is refused, the value lies from %3 to %4; it stays %5</source>
        <translation>%1: „%2“ wird abgelehnt, der Wert liegt zwischen %3 und %4; er bleibt %5</translation>
    </message>
    <message>
        <source>Gasifier estimate</source>
        <translation>Vergaserabschätzung</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <source>C&amp;opy</source>
        <translation>Ko&amp;pieren</translation>
    </message>
    <message>
        <source>Estimate the gasifier for the fuel of the main window</source>
        <translation>Den Vergaser für den Brennstoff des Hauptfensters abschätzen</translation>
    </message>
    <message>
        <source>Copy the result table as tab-separated text</source>
        <translation>Die Ergebnistabelle als tabulatorgetrennten Text kopieren</translation>
    </message>
    <message>
        <source>Oxygen ratio</source>
        <translation>Sauerstoffverhältnis</translation>
    </message>
    <message>
        <source>Steam</source>
        <translation>Dampf</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>What the curves are drawn over: the oxygen ratio 0.15-0.6, the steam 0-1 kg/kg or the temperature 1000-2000 K</source>
        <translation>Worüber die Kurven gezeichnet werden: das Sauerstoffverhältnis 0,15–0,6, der Dampf 0–1 kg/kg oder die Temperatur 1000–2000 K</translation>
    </message>
    <message>
        <source>S&amp;weep over</source>
        <translation>Var&amp;iieren über</translation>
    </message>
    <message>
        <source>wet mol-%</source>
        <translation>feucht Mol-%</translation>
    </message>
    <message>
        <source>dry mol-%</source>
        <translation>trocken Mol-%</translation>
    </message>
    <message>
        <source> per kg of fuel as fed</source>
        <translation> je kg Brennstoff wie zugeführt</translation>
    </message>
    <message>
        <source>Oxygen</source>
        <translation>Sauerstoff</translation>
    </message>
    <message>
        <source>kg of O2</source>
        <translation>kg O2</translation>
    </message>
    <message>
        <source>Oxygen purity</source>
        <translation>Sauerstoffreinheit</translation>
    </message>
    <message>
        <source>Mole fraction of O2 in the oxidant, the rest N2</source>
        <translation>Molanteil O2 im Oxidationsmittel, der Rest N2</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Luft</translation>
    </message>
    <message>
        <source>kg of air (21 % O2, 79 % N2 by mole)</source>
        <translation>kg Luft (21 % O2, 79 % N2 in Mol)</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>kg of liquid water fed with the fuel (a slurry)</source>
        <translation>kg flüssiges Wasser, mit dem Brennstoff zugeführt (eine Suspension)</translation>
    </message>
    <message>
        <source>, 250 to 1500 K</source>
        <translation>, 250 bis 1500 K</translation>
    </message>
    <message>
        <source>Fuel temperature</source>
        <translation>Brennstofftemperatur</translation>
    </message>
    <message>
        <source>The fuel's and the water's temperature</source>
        <translation>Die Temperatur des Brennstoffs und des Wassers</translation>
    </message>
    <message>
        <source>Agent temperature</source>
        <translation>Vergasungsmitteltemperatur</translation>
    </message>
    <message>
        <source>The oxygen's and the air's temperature</source>
        <translation>Die Temperatur des Sauerstoffs und der Luft</translation>
    </message>
    <message>
        <source>Steam temperature</source>
        <translation>Dampftemperatur</translation>
    </message>
    <message>
        <source>The steam's temperature</source>
        <translation>Die Temperatur des Dampfes</translation>
    </message>
    <message>
        <source>sat&amp;urated</source>
        <translation>ge&amp;sättigt</translation>
    </message>
    <message>
        <source>Steam at the agent's temperature, or at the saturation temperature at the pressure when higher</source>
        <translation>Dampf bei der Temperatur des Vergasungsmittels oder bei der Sättigungstemperatur zum Druck, wenn diese höher ist</translation>
    </message>
    <message>
        <source>Pressure</source>
        <translation>Druck</translation>
    </message>
    <message>
        <source>Gasifier pressure, 0.01 to 200 bar</source>
        <translation>Vergaserdruck, 0,01 bis 200 bar</translation>
    </message>
    <message>
        <source>Carbon conversion</source>
        <translation>Kohlenstoffumsatz</translation>
    </message>
    <message>
        <source>Gasified fraction of the fuel's carbon; the rest leaves as char</source>
        <translation>Vergaster Anteil des Brennstoffkohlenstoffs; der Rest verlässt den Vergaser als Koks</translation>
    </message>
    <message>
        <source>Shift approach</source>
        <translation>Shift-Annäherung</translation>
    </message>
    <message>
        <source>K: the constant of CO + H2O = CO2 + H2 is taken at the gasifier temperature plus this</source>
        <translation>K: die Konstante von CO + H2O = CO2 + H2 wird bei der Vergasertemperatur plus diesem Wert genommen</translation>
    </message>
    <message>
        <source>Methane approach</source>
        <translation>Methan-Annäherung</translation>
    </message>
    <message>
        <source>K: the same for CH4 + H2O = CO + 3 H2</source>
        <translation>K: dasselbe für CH4 + H2O = CO + 3 H2</translation>
    </message>
    <message>
        <source>&amp;Adiabatic, heat loss [%]</source>
        <translation>&amp;Adiabat, Wärmeverlust [%]</translation>
    </message>
    <message>
        <source>The temperature is the result; the heat loss is a share of the fuel's LHV as received</source>
        <translation>Die Temperatur ist das Ergebnis; der Wärmeverlust ist ein Anteil am Heizwert des Brennstoffs im Anlieferungszustand</translation>
    </message>
    <message>
        <source>Heat loss</source>
        <translation>Wärmeverlust</translation>
    </message>
    <message>
        <source>% of the fuel's lower heating value as received</source>
        <translation>% des Heizwerts des Brennstoffs im Anlieferungszustand</translation>
    </message>
    <message>
        <source>&amp;Temperature [K]</source>
        <translation>&amp;Temperatur [K]</translation>
    </message>
    <message>
        <source>The temperature is given; the duty is the result</source>
        <translation>Die Temperatur ist gegeben; die Wärmeleistung ist das Ergebnis</translation>
    </message>
    <message>
        <source>Gasifier temperature, 400 to 3500 K</source>
        <translation>Vergasertemperatur, 400 bis 3500 K</translation>
    </message>
    <message>
        <source>&amp;Oxygen [kg/kg fuel]</source>
        <translation>Sauerst&amp;off [kg/kg Brennstoff]</translation>
    </message>
    <message>
        <source>Oxygen &amp;purity [mol/mol]</source>
        <translation>Sauerstoff&amp;reinheit [mol/mol]</translation>
    </message>
    <message>
        <source>A&amp;ir [kg/kg fuel]</source>
        <translation>&amp;Luft [kg/kg Brennstoff]</translation>
    </message>
    <message>
        <source>&amp;Steam [kg/kg fuel]</source>
        <translation>&amp;Dampf [kg/kg Brennstoff]</translation>
    </message>
    <message>
        <source>&amp;Water [kg/kg fuel]</source>
        <translation>&amp;Wasser [kg/kg Brennstoff]</translation>
    </message>
    <message>
        <source>&amp;Fuel temperature [K]</source>
        <translation>Brennsto&amp;fftemperatur [K]</translation>
    </message>
    <message>
        <source>A&amp;gent temperature [K]</source>
        <translation>&amp;Vergasungsmitteltemperatur [K]</translation>
    </message>
    <message>
        <source>Steam temperature [&amp;K]</source>
        <translation>Dampftemperatur [&amp;K]</translation>
    </message>
    <message>
        <source>P&amp;ressure [bar]</source>
        <translation>Dru&amp;ck [bar]</translation>
    </message>
    <message>
        <source>Carbon co&amp;nversion</source>
        <translation>Kohlenstoff&amp;umsatz</translation>
    </message>
    <message>
        <source>Shift approac&amp;h [K]</source>
        <translation>S&amp;hift-Annäherung [K]</translation>
    </message>
    <message>
        <source>&amp;Methane approach [K]</source>
        <translation>&amp;Methan-Annäherung [K]</translation>
    </message>
    <message>
        <source>Feeds and conditions</source>
        <translation>Einsatzstoffe und Bedingungen</translation>
    </message>
    <message>
        <source>No charts: </source>
        <translation>Keine Diagramme: </translation>
    </message>
    <message>
        <source>Temperature [K]</source>
        <translation>Temperatur [K]</translation>
    </message>
    <message>
        <source>Temperature [°C]</source>
        <translation>Temperatur [°C]</translation>
    </message>
    <message>
        <source>Pressure [bar]</source>
        <translation>Druck [bar]</translation>
    </message>
    <message>
        <source>Char [kmol C/kg]</source>
        <translation>Koks [kmol C/kg]</translation>
    </message>
    <message>
        <source>Dry gas yield [Nm3/kg]</source>
        <translation>Trockengasausbeute [Nm3/kg]</translation>
    </message>
    <message>
        <source>CO + H2 yield [Nm3/kg]</source>
        <translation>CO + H2-Ausbeute [Nm3/kg]</translation>
    </message>
    <message>
        <source>H2/CO [mol/mol]</source>
        <translation>H2/CO [mol/mol]</translation>
    </message>
    <message>
        <source>Dry syngas LHV [MJ/Nm3]</source>
        <translation>Heizwert des trockenen Synthesegases [MJ/Nm3]</translation>
    </message>
    <message>
        <source>Dry syngas HHV [MJ/Nm3]</source>
        <translation>Brennwert des trockenen Synthesegases [MJ/Nm3]</translation>
    </message>
    <message>
        <source>Cold gas efficiency, LHV [%]</source>
        <translation>Kaltgaswirkungsgrad, Heizwert [%]</translation>
    </message>
    <message>
        <source>Cold gas efficiency, HHV [%]</source>
        <translation>Kaltgaswirkungsgrad, Brennwert [%]</translation>
    </message>
    <message>
        <source>O2/C fed [mol/mol]</source>
        <translation>O2/C zugeführt [mol/mol]</translation>
    </message>
    <message>
        <source>Steam/C fed [mol/mol]</source>
        <translation>Dampf/C zugeführt [mol/mol]</translation>
    </message>
    <message>
        <source>Water/C fed [mol/mol]</source>
        <translation>Wasser/C zugeführt [mol/mol]</translation>
    </message>
    <message>
        <source>Specific O2 [Nm3/1000 Nm3 CO+H2]</source>
        <translation>Spezifischer O2-Bedarf [Nm3/1000 Nm3 CO+H2]</translation>
    </message>
    <message>
        <source>Duty [kJ/kg]</source>
        <translation>Wärmeleistung [kJ/kg]</translation>
    </message>
    <message>
        <source>Graphite activity</source>
        <translation>Graphitaktivität</translation>
    </message>
    <message>
        <source>Dry syngas [mol-%]</source>
        <translation>Trockenes Synthesegas [Mol-%]</translation>
    </message>
    <message>
        <source>Dry mol-% and cold gas efficiency (refused points left out)</source>
        <translation>Trocken Mol-% und Kaltgaswirkungsgrad (abgelehnte Punkte ausgelassen)</translation>
    </message>
    <message>
        <source>O2 fed / O2 for complete burning</source>
        <translation>O2 zugeführt / O2 für vollständige Verbrennung</translation>
    </message>
    <message>
        <source>Steam [kg/kg fuel]</source>
        <translation>Dampf [kg/kg Brennstoff]</translation>
    </message>
    <message>
        <source>CGE (LHV)</source>
        <translation>KGW (Heizwert)</translation>
    </message>
    <message>
        <source>Current case</source>
        <translation>Aktueller Fall</translation>
    </message>
</context>
<context>
    <name>HeatingValueDialog</name>
    <message>
        <source>Heating value</source>
        <translation>Heizwert</translation>
    </message>
    <message>
        <source>&amp;Measured value</source>
        <translation>&amp;Messwert</translation>
    </message>
    <message>
        <source>Higher (HHV)</source>
        <translation>Brennwert (Ho)</translation>
    </message>
    <message>
        <source>Lower (LHV)</source>
        <translation>Heizwert (Hu)</translation>
    </message>
    <message>
        <source>&amp;Kind</source>
        <translation>&amp;Art</translation>
    </message>
    <message>
        <source>&amp;Basis</source>
        <translation>&amp;Bezug</translation>
    </message>
    <message>
        <source>&amp;Unit</source>
        <translation>&amp;Einheit</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Help - Tervalo</source>
        <translation>Hilfe - Tervalo</translation>
    </message>
    <message>
        <source>About Tervalo</source>
        <translation>Über Tervalo</translation>
    </message>
</context>
<context>
    <name>LaboratoryDialog</name>
    <message>
        <source>Laboratory analysis</source>
        <translation>Laboranalyse</translation>
    </message>
    <message>
        <source>&amp;Proximate analysis, air-dried (AD)</source>
        <translation>&amp;Immediatanalyse, luftgetrocknet (AD)</translation>
    </message>
    <message>
        <source>&amp;Total moisture (as received)</source>
        <translation>&amp;Gesamtwasser (Anlieferungszustand)</translation>
    </message>
    <message>
        <source>&amp;Ultimate analysis, air-dried (AD)</source>
        <translation>&amp;Elementaranalyse, luftgetrocknet (AD)</translation>
    </message>
    <message>
        <source>Hydrogen and oxygen with the water's</source>
        <translation>Wasserstoff und Sauerstoff einschließlich des Wassers</translation>
    </message>
    <message>
        <source>Mass fractions. OK puts the proximate analysis on AR and the ultimate analysis on MF into the given cells.</source>
        <translation>Massenanteile. OK trägt die Immediatanalyse auf AR und die Elementaranalyse auf MF in die Eingabefelder ein.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Fuel type</source>
        <translation>Brennstoff</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportieren…</translation>
    </message>
    <message>
        <source>Export for si&amp;mulator…</source>
        <translation>Für Si&amp;mulator exportieren…</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>Be&amp;rechnen</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>Da&amp;ten</translation>
    </message>
    <message>
        <source>&amp;Components…</source>
        <translation>&amp;Komponenten…</translation>
    </message>
    <message>
        <source>&amp;Heating value…</source>
        <translation>&amp;Heizwert…</translation>
    </message>
    <message>
        <source>&amp;Laboratory analysis…</source>
        <translation>&amp;Laboranalyse…</translation>
    </message>
    <message>
        <source>&amp;Gasifier estimate…</source>
        <translation>&amp;Vergaserabschätzung…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>PlotsWindow</name>
    <message>
        <source>Plots - Tervalo</source>
        <translation>Diagramme - Tervalo</translation>
    </message>
    <message>
        <source>Compare with:</source>
        <translation>Vergleichen mit:</translation>
    </message>
    <message>
        <source>Tick components of the table to draw their Cp</source>
        <translation>Komponenten der Tabelle ankreuzen, um ihr Cp zu zeichnen</translation>
    </message>
    <message>
        <source>Heat capacity</source>
        <translation>Wärmekapazität</translation>
    </message>
    <message>
        <source>Equilibrium constants</source>
        <translation>Gleichgewichtskonstanten</translation>
    </message>
    <message>
        <source>Saturation pressure</source>
        <translation>Sättigungsdruck</translation>
    </message>
    <message>
        <source>Saturation temperature</source>
        <translation>Sättigungstemperatur</translation>
    </message>
    <message>
        <source>Move the mouse over the plot to read its values.</source>
        <translation>Die Maus über das Diagramm bewegen, um seine Werte abzulesen.</translation>
    </message>
    <message>
        <source>Save PNG...</source>
        <translation>PNG speichern...</translation>
    </message>
    <message>
        <source>Save SVG...</source>
        <translation>SVG speichern...</translation>
    </message>
    <message>
        <source>Save plot as %1</source>
        <translation>Diagramm als %1 speichern</translation>
    </message>
    <message>
        <source>%1 picture (*.%2)</source>
        <translation>%1-Bild (*.%2)</translation>
    </message>
    <message>
        <source>Heat capacity (calculate to see the fuel molecule's)</source>
        <translation>Wärmekapazität (berechnen, um die des Brennstoffmoleküls zu sehen)</translation>
    </message>
    <message>
        <source>Heat capacity of the fuel molecule, Cp = A + BT + CT²</source>
        <translation>Wärmekapazität des Brennstoffmoleküls, Cp = A + BT + CT²</translation>
    </message>
    <message>
        <source>Cp [kJ/(kmol K)]</source>
        <translation>Cp [kJ/(kmol K)]</translation>
    </message>
    <message>
        <source>Fuel Cp rising</source>
        <translation>Cp des Brennstoffs steigend</translation>
    </message>
    <message>
        <source>Fuel Cp past its maximum</source>
        <translation>Cp des Brennstoffs nach seinem Maximum</translation>
    </message>
    <message>
        <source>Fuel Cp below zero: not physical</source>
        <translation>Cp des Brennstoffs unter null: nicht physikalisch</translation>
    </message>
    <message>
        <source>Temperature T [K]</source>
        <translation>Temperatur T [K]</translation>
    </message>
    <message>
        <source>Equilibrium constants of the gasification reactions</source>
        <translation>Gleichgewichtskonstanten der Vergasungsreaktionen</translation>
    </message>
    <message>
        <source>ln Kp [-]</source>
        <translation>ln Kp [-]</translation>
    </message>
    <message>
        <source>Vapour pressure of water</source>
        <translation>Dampfdruck von Wasser</translation>
    </message>
    <message>
        <source>Vapour pressure p [bar]</source>
        <translation>Dampfdruck p [bar]</translation>
    </message>
    <message>
        <source>Saturation temperature of water</source>
        <translation>Sättigungstemperatur von Wasser</translation>
    </message>
    <message>
        <source>Pressure p [bar]</source>
        <translation>Druck p [bar]</translation>
    </message>
    <message>
        <source>Saturation temperature T [K]</source>
        <translation>Sättigungstemperatur T [K]</translation>
    </message>
</context>
<context>
    <name>WindowFeatures</name>
    <message>
        <source>Recent &amp;files</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Export P&amp;DF…</source>
        <translation>&amp;PDF exportieren…</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Copy results</source>
        <translation>Ergebnisse &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Plots…</source>
        <translation>&amp;Diagramme…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Tervalo &amp;Help</source>
        <translation>Tervalo-&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Tervalo</source>
        <translation>Über &amp;Tervalo</translation>
    </message>
    <message>
        <source>, mass fraction, on the basis chosen in the list above</source>
        <translation>, Massenanteil, auf dem in der Liste darüber gewählten Bezug</translation>
    </message>
    <message>
        <source>, mass fraction, </source>
        <translation>, Massenanteil, </translation>
    </message>
    <message>
        <source>Sum of the %1, mass fraction</source>
        <translation>Summe der %1, Massenanteil</translation>
    </message>
    <message>
        <source>, as entered</source>
        <translation>, wie eingegeben</translation>
    </message>
    <message>
        <source>Proximate analysis: fixed carbon, volatile matter, moisture and ash, mass fractions</source>
        <translation>Immediatanalyse: fixer Kohlenstoff, flüchtige Bestandteile, Wasser und Asche, Massenanteile</translation>
    </message>
    <message>
        <source>Ultimate analysis: the elements and ash, mass fractions</source>
        <translation>Elementaranalyse: die Elemente und Asche, Massenanteile</translation>
    </message>
    <message>
        <source>kJ/kg, moisture and ash free</source>
        <translation>kJ/kg, wasser- und aschefrei</translation>
    </message>
    <message>
        <source>Lower heating value, </source>
        <translation>Heizwert, </translation>
    </message>
    <message>
        <source>Measured lower heating value (optional), </source>
        <translation>Gemessener Heizwert (optional), </translation>
    </message>
    <message>
        <source>Correlation 1: from the dry ultimate analysis, </source>
        <translation>Korrelation 1: aus der wasserfreien Elementaranalyse, </translation>
    </message>
    <message>
        <source>Correlation 2: from the atomic O/C and O/H ratios, </source>
        <translation>Korrelation 2: aus den atomaren Verhältnissen O/C und O/H, </translation>
    </message>
    <message>
        <source>The lower heating value you measured (optional), </source>
        <translation>Der von Ihnen gemessene Heizwert (optional), </translation>
    </message>
    <message>
        <source>Lower heating value from the dry ultimate analysis, </source>
        <translation>Heizwert aus der wasserfreien Elementaranalyse, </translation>
    </message>
    <message>
        <source>Lower heating value from the atomic O/C and O/H ratios, </source>
        <translation>Heizwert aus den atomaren Verhältnissen O/C und O/H, </translation>
    </message>
    <message>
        <source>Each heating value as a percentage of correlation 2</source>
        <translation>Jeder Heizwert in Prozent von Korrelation 2</translation>
    </message>
    <message>
        <source>Heating value above as a percentage of correlation 2</source>
        <translation>Heizwert darüber in Prozent von Korrelation 2</translation>
    </message>
    <message>
        <source>Basis the proximate analysis was measured on</source>
        <translation>Bezug, auf dem die Immediatanalyse gemessen wurde</translation>
    </message>
    <message>
        <source>Basis the ultimate analysis was measured on</source>
        <translation>Bezug, auf dem die Elementaranalyse gemessen wurde</translation>
    </message>
    <message>
        <source>Coal or oil: sets the heat capacity and the choice of the heating value</source>
        <translation>Kohle oder Öl: bestimmt die Wärmekapazität und die Wahl des Heizwerts</translation>
    </message>
    <message>
        <source>Results are up to date.</source>
        <translation>Die Ergebnisse sind aktuell.</translation>
    </message>
    <message>
        <source>No valid results: Calculate (F5) to get them.</source>
        <translation>Keine gültigen Ergebnisse: Berechnen (F5), um sie zu erhalten.</translation>
    </message>
    <message>
        <source>the fuel data</source>
        <translation>die Brennstoffdaten</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>&amp;Clear the list</source>
        <translation>Liste &amp;leeren</translation>
    </message>
    <message>
        <source>No results to copy: calculate first.</source>
        <translation>Keine Ergebnisse zum Kopieren: zuerst berechnen.</translation>
    </message>
    <message>
        <source>Results copied.</source>
        <translation>Ergebnisse kopiert.</translation>
    </message>
    <message>
        <source>Fuel molecule</source>
        <translation>Brennstoffmolekül</translation>
    </message>
    <message>
        <source> (table)</source>
        <translation> (Tabelle)</translation>
    </message>
    <message>
        <source> (correlation)</source>
        <translation> (Korrelation)</translation>
    </message>
    <message>
        <source>Vapour pressure (DewP)</source>
        <translation>Dampfdruck (DewP)</translation>
    </message>
    <message>
        <source>Saturation temperature (DewT)</source>
        <translation>Sättigungstemperatur (DewT)</translation>
    </message>
    <message>
        <source>(not saved)</source>
        <translation>(nicht gespeichert)</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>PDF exportieren</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>Written: </source>
        <translation>Geschrieben: </translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
</context>
</TS>
