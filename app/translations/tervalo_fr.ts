<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>ComponentsWindow</name>
    <message>
        <source>Full name</source>
        <translation>Nom complet</translation>
    </message>
    <message>
        <source>Components</source>
        <translation>Composants</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
</context>
<context>
    <name>EngineText</name>
    <message>
        <source>Proximate analysis error: sum of massfractions = %1 &lt;&gt; 1.0</source>
        <translation>Erreur d&apos;analyse immédiate : somme des fractions massiques = %1 &lt;&gt; 1.0</translation>
    </message>
    <message>
        <source>Ultimate analysis: sum of massfractions = %1 &lt;&gt; 1.0</source>
        <translation>Analyse élémentaire : somme des fractions massiques = %1 &lt;&gt; 1.0</translation>
    </message>
    <message>
        <source>Select the basis of the proximate analysis</source>
        <translation>Choisissez la base de l&apos;analyse immédiate</translation>
    </message>
    <message>
        <source>Select the basis of the ultimate analysis</source>
        <translation>Choisissez la base de l&apos;analyse élémentaire</translation>
    </message>
    <message>
        <source>Input error: Moisture in MF analysis not zero</source>
        <translation>Erreur de saisie : humidité non nulle dans l&apos;analyse MF</translation>
    </message>
    <message>
        <source>Input error: Ash in AF analysis not zero</source>
        <translation>Erreur de saisie : cendres non nulles dans l&apos;analyse AF</translation>
    </message>
    <message>
        <source>Input error: Moisture or ash in MAF analysis not zero</source>
        <translation>Erreur de saisie : humidité ou cendres non nulles dans l&apos;analyse MAF</translation>
    </message>
    <message>
        <source>Proximate MF or MAF not allowed with  Ultimate AF</source>
        <translation>Analyse immédiate MF ou MAF non permise avec l&apos;analyse élémentaire AF</translation>
    </message>
    <message>
        <source>Only Proximate AR allowed with Ultimate AR</source>
        <translation>Seule l&apos;analyse immédiate AR est permise avec l&apos;analyse élémentaire AR</translation>
    </message>
    <message>
        <source>Input data leads to negative MAF weight fractions.  Is AR actually MF?</source>
        <translation>Les données donnent des fractions massiques MAF négatives.  AR est-il en fait MF ?</translation>
    </message>
    <message>
        <source>Input data leads to a division by zero</source>
        <translation>Les données conduisent à une division par zéro</translation>
    </message>
    <message>
        <source>Input data leads to a result that is not finite</source>
        <translation>Les données conduisent à un résultat non fini</translation>
    </message>
    <message>
        <source>Input error: no heating value entered for the oil</source>
        <translation>Erreur de saisie : aucun pouvoir calorifique saisi pour l&apos;huile</translation>
    </message>
    <message>
        <source>Input error: the heating value must be positive</source>
        <translation>Erreur de saisie : le pouvoir calorifique doit être positif</translation>
    </message>
    <message>
        <source>Input error: the moisture of the ultimate analysis differs from the proximate analysis&apos;s; give the ultimate analysis on AD</source>
        <translation>Erreur de saisie : l&apos;humidité de l&apos;analyse élémentaire diffère de celle de l&apos;analyse immédiate ; donnez l&apos;analyse élémentaire sur AD</translation>
    </message>
    <message>
        <source>Input error: select the basis of the heating value</source>
        <translation>Erreur de saisie : choisissez la base du pouvoir calorifique</translation>
    </message>
    <message>
        <source>Input error: the proximate analysis gives no %1 column for the heating value&apos;s basis</source>
        <translation>Erreur de saisie : l&apos;analyse immédiate ne donne pas de colonne %1 pour la base du pouvoir calorifique</translation>
    </message>
    <message>
        <source>Input error: a heating value on AD needs the proximate analysis on AD</source>
        <translation>Erreur de saisie : un pouvoir calorifique sur AD demande l&apos;analyse immédiate sur AD</translation>
    </message>
    <message>
        <source>Input error: Moisture of the ultimate analysis negative</source>
        <translation>Erreur de saisie : humidité de l&apos;analyse élémentaire négative</translation>
    </message>
    <message>
        <source>Input error: Chlorine of the ultimate analysis negative</source>
        <translation>Erreur de saisie : chlore de l&apos;analyse élémentaire négatif</translation>
    </message>
    <message>
        <source>Input error: Moisture listed apart from an ultimate analysis on %1</source>
        <translation>Erreur de saisie : humidité donnée à part d&apos;une analyse élémentaire sur %1</translation>
    </message>
    <message>
        <source>Value of %1 is non-numeric</source>
        <translation>La valeur de %1 n&apos;est pas numérique</translation>
    </message>
    <message>
        <source>Use decimal comma, not decimal point in %1</source>
        <translation>Utilisez la virgule décimale, pas le point décimal, dans %1</translation>
    </message>
    <message>
        <source>Use decimal point, not decimal comma in %1.  Do not use thousand separators</source>
        <translation>Utilisez le point décimal, pas la virgule décimale, dans %1.  N&apos;utilisez pas de séparateur de milliers</translation>
    </message>
    <message>
        <source>Note: the entered heating value differs from correlation 2 by %1 %; correlation 2 is used</source>
        <translation>Remarque : le pouvoir calorifique saisi s&apos;écarte de %1 % de la corrélation 2 ; la corrélation 2 est utilisée</translation>
    </message>
    <message>
        <source>Note: the entered heating value differs from correlation 2 by %1 %</source>
        <translation>Remarque : le pouvoir calorifique saisi s&apos;écarte de %1 % de la corrélation 2</translation>
    </message>
    <message>
        <source>Note: the ash of the ultimate analysis (%1) differs from the proximate analysis&apos;s (%2) on %3</source>
        <translation>Remarque : les cendres de l&apos;analyse élémentaire (%1) diffèrent de celles de l&apos;analyse immédiate (%2) sur %3</translation>
    </message>
    <message>
        <source>Note: a negative value in the analysis (%1)</source>
        <translation>Remarque : une valeur négative dans l&apos;analyse (%1)</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>Impossible d&apos;écrire le fichier %1</translation>
    </message>
    <message>
        <source>Cannot read fuel property file %1</source>
        <translation>Impossible de lire le fichier de propriétés du combustible %1</translation>
    </message>
    <message>
        <source>File is not Brenox.cpf format</source>
        <translation>Le fichier n&apos;est pas au format Brenox.cpf</translation>
    </message>
    <message>
        <source>Fuel type not &apos;Coal&apos; or &apos;Oil&apos;</source>
        <translation>Type de combustible ni &apos;Coal&apos; ni &apos;Oil&apos;</translation>
    </message>
    <message>
        <source>No valid results to export</source>
        <translation>Aucun résultat valide à exporter</translation>
    </message>
    <message>
        <source>Invalid file name</source>
        <translation>Nom de fichier non valide</translation>
    </message>
    <message>
        <source>%1 already exists. Replace it?</source>
        <translation>%1 existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Fichier : %1</translation>
    </message>
    <message>
        <source>Open Coal file</source>
        <translation>Ouvrir un fichier de combustible</translation>
    </message>
    <message>
        <source>Save Coal file</source>
        <translation>Enregistrer le fichier de combustible</translation>
    </message>
    <message>
        <source>Export Coal file</source>
        <translation>Exporter le fichier de combustible</translation>
    </message>
    <message>
        <source>The proximate analysis has no basis: choose its basis and Calculate first.</source>
        <translation>L&apos;analyse immédiate n&apos;a pas de base : choisissez sa base et calculez d&apos;abord.</translation>
    </message>
    <message>
        <source>Calculate first: a value on %1 is divided by 1 - moisture - ash of the calculated %2 column.</source>
        <translation>Calculez d&apos;abord : une valeur sur %1 est divisée par 1 - humidité - cendres de la colonne %2 calculée.</translation>
    </message>
    <message>
        <source>Calculate first: a higher heating value becomes the lower one with the MAF hydrogen of the calculation.</source>
        <translation>Calculez d&apos;abord : un pouvoir calorifique supérieur devient l&apos;inférieur avec l&apos;hydrogène MAF du calcul.</translation>
    </message>
    <message>
        <source>Type the measured value.</source>
        <translation>Saisissez la valeur mesurée.</translation>
    </message>
    <message>
        <source>The measured value is not a number.</source>
        <translation>La valeur mesurée n&apos;est pas un nombre.</translation>
    </message>
    <message>
        <source>The measured value must be greater than zero.</source>
        <translation>La valeur mesurée doit être supérieure à zéro.</translation>
    </message>
    <message>
        <source>Not enough oxygen to gasify the carbon: add oxygen, air or steam</source>
        <translation>Pas assez d&apos;oxygène pour gazéifier le carbone : ajoutez de l&apos;oxygène, de l&apos;air ou de la vapeur</translation>
    </message>
    <message>
        <source>Too much oxygen: the fuel would burn completely</source>
        <translation>Trop d&apos;oxygène : le combustible brûlerait entièrement</translation>
    </message>
    <message>
        <source>No adiabatic temperature between 400 and 3500 K</source>
        <translation>Aucune température adiabatique entre 400 et 3500 K</translation>
    </message>
    <message>
        <source>Calculate the fuel first: the gasifier estimate needs the fuel molecule</source>
        <translation>Calculez d&apos;abord le combustible : l&apos;estimation du gazéifieur a besoin de la molécule de combustible</translation>
    </message>
    <message>
        <source>Carbon would remain at equilibrium (graphite activity %1 &gt; 1); the given carbon conversion is assumed</source>
        <translation>Du carbone resterait à l&apos;équilibre (activité du graphite %1 &gt; 1) ; la conversion du carbone donnée est supposée</translation>
    </message>
    <message>
        <source>The temperature %1 K lies outside 600-2000 K, where the estimate is meant for</source>
        <translation>La température %1 K est hors de 600-2000 K, domaine prévu de l&apos;estimation</translation>
    </message>
    <message>
        <source>The fuel temperature %1 K lies above %2 K, where the fuel&apos;s heat capacity stops rising</source>
        <translation>La température du combustible %1 K dépasse %2 K, où sa capacité calorifique cesse de croître</translation>
    </message>
    <message>
        <source>Steam at %1 K condenses at %2 bar (saturation %3 K)</source>
        <translation>La vapeur à %1 K se condense à %2 bar (saturation %3 K)</translation>
    </message>
    <message>
        <source>The ash&apos;s heat capacity is held at its value at %1 K, where its correlation peaks: at %2 K the %3 % ash holds %4 % of the fuel&apos;s heating value more than the correlation gives</source>
        <translation>La capacité calorifique des cendres est maintenue à sa valeur à %1 K, où sa corrélation culmine : à %2 K les %3 % de cendres contiennent %4 % du pouvoir calorifique du combustible de plus que ne donne la corrélation</translation>
    </message>
    <message>
        <source>fixed carbon</source>
        <translation>carbone fixe</translation>
    </message>
    <message>
        <source>volatile matter</source>
        <translation>matières volatiles</translation>
    </message>
    <message>
        <source>moisture</source>
        <translation>humidité</translation>
    </message>
    <message>
        <source>ash</source>
        <translation>cendres</translation>
    </message>
    <message>
        <source>carbon</source>
        <translation>carbone</translation>
    </message>
    <message>
        <source>oxygen</source>
        <translation>oxygène</translation>
    </message>
    <message>
        <source>hydrogen</source>
        <translation>hydrogène</translation>
    </message>
    <message>
        <source>nitrogen</source>
        <translation>azote</translation>
    </message>
    <message>
        <source>sulphur</source>
        <translation>soufre</translation>
    </message>
    <message>
        <source>ultimate ash</source>
        <translation>cendres de l&apos;analyse élémentaire</translation>
    </message>
    <message>
        <source>Measured value</source>
        <translation>Valeur mesurée</translation>
    </message>
    <message>
        <source>Input error: an air-dried analysis needs the total moisture (--total-moisture)</source>
        <translation>Erreur de saisie : une analyse sur sec à l&apos;air demande l&apos;humidité totale (--total-moisture)</translation>
    </message>
    <message>
        <source>Input error: an air-dried ultimate analysis needs its moisture: the proximate analysis on AD or --ult-moisture</source>
        <translation>Erreur de saisie : une analyse élémentaire sur sec à l&apos;air demande son humidité : l&apos;analyse immédiate sur AD ou --ult-moisture</translation>
    </message>
    <message>
        <source>Analysis basis error</source>
        <translation>Erreur de base d&apos;analyse</translation>
    </message>
</context>
<context>
    <name>GasifierWindow</name>
    <message>
        <source>The fuel has changed since these results: Calculate again.</source>
        <translation>Le combustible a changé depuis ces résultats : recalculez.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is refused, the value lies from %3 to %4; it stays %5</source>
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
        <source>The fuel&apos;s and the water&apos;s temperature</source>
        <translation>La température du combustible et de l’eau</translation>
    </message>
    <message>
        <source>Agent temperature</source>
        <translation>Température de l’agent</translation>
    </message>
    <message>
        <source>The oxygen&apos;s and the air&apos;s temperature</source>
        <translation>La température de l’oxygène et de l’air</translation>
    </message>
    <message>
        <source>Steam temperature</source>
        <translation>Température de la vapeur</translation>
    </message>
    <message>
        <source>The steam&apos;s temperature</source>
        <translation>La température de la vapeur</translation>
    </message>
    <message>
        <source>sat&amp;urated</source>
        <translation>&amp;saturée</translation>
    </message>
    <message>
        <source>Steam at the agent&apos;s temperature, or at the saturation temperature at the pressure when higher</source>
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
        <source>Gasified fraction of the fuel&apos;s carbon; the rest leaves as char</source>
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
        <source>The temperature is the result; the heat loss is a share of the fuel&apos;s LHV as received</source>
        <translation>La température est le résultat ; la perte thermique est une part du PCI du combustible brut</translation>
    </message>
    <message>
        <source>Heat loss</source>
        <translation>Perte thermique</translation>
    </message>
    <message>
        <source>% of the fuel&apos;s lower heating value as received</source>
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
    <message>
        <source>Lower heating value, MAF: %1</source>
        <translation>Pouvoir calorifique inférieur, MAF : %1</translation>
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
        <source>Hydrogen and oxygen with the water&apos;s</source>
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
    <message>
        <source>Fixed Carbon</source>
        <translation>Carbone fixe</translation>
    </message>
    <message>
        <source>Volatile matter</source>
        <translation>Matières volatiles</translation>
    </message>
    <message>
        <source>Moisture</source>
        <translation>Humidité</translation>
    </message>
    <message>
        <source>Ash</source>
        <translation>Cendres</translation>
    </message>
    <message>
        <source>Carbon</source>
        <translation>Carbone</translation>
    </message>
    <message>
        <source>Oxygen</source>
        <translation>Oxygène</translation>
    </message>
    <message>
        <source>Hydrogen</source>
        <translation>Hydrogène</translation>
    </message>
    <message>
        <source>Nitrogen</source>
        <translation>Azote</translation>
    </message>
    <message>
        <source>Sulphur</source>
        <translation>Soufre</translation>
    </message>
    <message>
        <source>LHV (MAF) [kJ/kg]</source>
        <translation>PCI (MAF) [kJ/kg]</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Proximate analysis</source>
        <translation>Analyse immédiate</translation>
    </message>
    <message>
        <source>Ultimate analysis</source>
        <translation>Analyse élémentaire</translation>
    </message>
    <message>
        <source>entered</source>
        <translation>saisi</translation>
    </message>
    <message>
        <source>Correlation 1</source>
        <translation>Corrélation 1</translation>
    </message>
    <message>
        <source>Correlation 2</source>
        <translation>Corrélation 2</translation>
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
        <source>Heat capacity (calculate to see the fuel molecule&apos;s)</source>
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
    <name>SaveDialog</name>
    <message>
        <source>File &amp;name:</source>
        <translation>&amp;Nom du fichier :</translation>
    </message>
    <message>
        <source>File &amp;type:</source>
        <translation>&amp;Type de fichier :</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Coal properties (*.cpf)</source>
        <translation>Propriétés du combustible (*.cpf)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Coal properties (*.csv)</source>
        <translation>Propriétés du combustible (*.csv)</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>E&amp;xporter</translation>
    </message>
</context>
<context>
    <name>SimulatorExport</name>
    <message>
        <source>Export for simulator</source>
        <translation>Exporter pour un simulateur</translation>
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
        <source>&amp;Undo Reset</source>
        <translation>&amp;Annuler la réinitialisation</translation>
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
