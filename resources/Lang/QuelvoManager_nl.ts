<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AlarmStatus</name>
    <message>
        <source>ALARM</source>
        <extracomment>Status of a recording: at least one alarm level was triggered.</extracomment>
        <translation>ALARM</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Status of a recording: no alarm level was triggered (not the word of a button).</extracomment>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AuditSpool</name>
    <message>
        <source>%1 is a link, a file or another account&apos;s folder: audit trail entries that cannot be written are not kept there.</source>
        <translation>%1 is een koppeling, een bestand of de map van een ander account: audittrailregels die niet geschreven kunnen worden, worden daar niet bewaard.</translation>
    </message>
</context>
<context>
    <name>AuditText</name>
    <message>
        <source>[damaged bytes: %1]</source>
        <translation>[beschadigde bytes: %1]</translation>
    </message>
    <message>
        <source>[the first %1 bytes of this day are not shown: the day is too large to be shown whole]
</source>
        <translation>[de eerste %1 bytes van deze dag worden niet getoond: de dag is te groot om in zijn geheel te tonen]
</translation>
    </message>
</context>
<context>
    <name>AuditEntryReader</name>
    <message>
        <source>from byte %1 on: %2</source>
        <translation>vanaf byte %1: %2</translation>
    </message>
    <message>
        <source>a line that is no entry&apos;s header</source>
        <translation>een regel die geen kop van een item is</translation>
    </message>
    <message>
        <source>a message with characters that no entry holds</source>
        <translation>een bericht met tekens die geen item bevat</translation>
    </message>
    <message>
        <source>a message that reads as an entry&apos;s header</source>
        <translation>een bericht dat leest als de kop van een item</translation>
    </message>
    <message>
        <source>an entry not ended by an empty line</source>
        <translation>een item dat niet met een lege regel eindigt</translation>
    </message>
    <message>
        <source>a line longer than any entry&apos;s</source>
        <translation>een regel langer dan die van welk item ook</translation>
    </message>
    <message>
        <source>an entry that is not whole</source>
        <translation>een item dat niet volledig is</translation>
    </message>
</context>
<context>
    <name>CAbout</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Bedrijfsnaam</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>Naam applicatie</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;
&lt;p&gt;&lt;b&gt;1.26.01&lt;/b&gt;&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;Preferences: configuration profiles exported to and imported from a JSON file.&lt;/li&gt;
&lt;li&gt;Preferences: manual X and Y ranges of the logger PDF graph.&lt;/li&gt;
&lt;li&gt;Graph themes White, Grey and Dark.&lt;/li&gt;
&lt;li&gt;Logger time zone taken from the chosen location, with daylight-saving time.&lt;/li&gt;
&lt;/ul&gt;
&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;!DOCTYPE HTML PUBLIC &quot;-//W3C//DTD HTML 4.0//EN&quot; &quot;http://www.w3.org/TR/REC-html40/strict.dtd&quot;&gt;
&lt;html&gt;&lt;head&gt;&lt;meta name=&quot;qrichtext&quot; content=&quot;1&quot; /&gt;&lt;/head&gt;&lt;body&gt;
&lt;p&gt;&lt;b&gt;1.26.01&lt;/b&gt;&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;Voorkeuren: configuratieprofielen geëxporteerd naar en geïmporteerd uit een JSON-bestand.&lt;/li&gt;
&lt;li&gt;Voorkeuren: handmatige X- en Y-bereiken van de grafiek in de PDF van de datalogger.&lt;/li&gt;
&lt;li&gt;Grafiekthema&apos;s Wit, Grijs en Donker.&lt;/li&gt;
&lt;li&gt;Tijdzone van de datalogger afgeleid van de gekozen locatie, met zomertijd.&lt;/li&gt;
&lt;/ul&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Developed by the %1 software team</source>
        <translation>Ontwikkeld door het softwareteam van %1</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versie:</translation>
    </message>
</context>
<context>
    <name>CCal</name>
    <message>
        <source>the number of points does not allow the fit.</source>
        <translation>met dit aantal punten is de curve-aanpassing niet mogelijk.</translation>
    </message>
    <message>
        <source>points share a reference value, so they do not determine every coefficient.</source>
        <translation>punten delen een referentiewaarde en bepalen dus niet alle coëfficiënten.</translation>
    </message>
    <message>
        <source>the solver failed (%1).</source>
        <translation>de berekening is mislukt (%1).</translation>
    </message>
    <message>
        <source>a coefficient is not a finite number.</source>
        <translation>een coëfficiënt is geen eindig getal.</translation>
    </message>
    <message>
        <source>points share a reference value, so they do not determine the slope.</source>
        <translation>punten delen een referentiewaarde en bepalen dus niet de helling.</translation>
    </message>
    <message>
        <source>Temperature fit not made: the calibration file holds fewer than its %1 points; its coefficients are kept.</source>
        <translation>Curve-aanpassing temperatuur niet uitgevoerd: het kalibratiebestand bevat minder dan zijn %1 punten; de coëfficiënten blijven behouden.</translation>
    </message>
    <message>
        <source>Temperature fit not made: %1</source>
        <translation>Curve-aanpassing temperatuur niet uitgevoerd: %1</translation>
    </message>
    <message>
        <source>an adjustment is not a finite number.</source>
        <translation>een justering is geen eindig getal.</translation>
    </message>
    <message>
        <source>Humidity fit not made: the calibration file holds fewer than its %1 points; its coefficients are kept.</source>
        <translation>Curve-aanpassing vochtigheid niet uitgevoerd: het kalibratiebestand bevat minder dan zijn %1 punten; de coëfficiënten blijven behouden.</translation>
    </message>
    <message>
        <source>Humidity fit not made: %1</source>
        <translation>Curve-aanpassing vochtigheid niet uitgevoerd: %1</translation>
    </message>
    <message>
        <source>Logger Error (°C)</source>
        <translation>Fout datalogger (°C)</translation>
    </message>
    <message>
        <source>Logger Error (%%R.H.)</source>
        <translation>Fout datalogger (%%R.H.)</translation>
    </message>
    <message>
        <source>Trend Error (°C)</source>
        <translation>Trendfout (°C)</translation>
    </message>
    <message>
        <source>Trend Error (%%R.H.)</source>
        <translation>Trendfout (%%R.H.)</translation>
    </message>
    <message>
        <source>Error after adjustment (°C)</source>
        <translation>Fout na justering (°C)</translation>
    </message>
    <message>
        <source>Error after adjustment (%%R.H.)</source>
        <translation>Fout na justering (%%R.H.)</translation>
    </message>
    <message>
        <source>Trend after adjustment (°C)</source>
        <translation>Trend na justering (°C)</translation>
    </message>
    <message>
        <source>Trend after adjustment (%%R.H.)</source>
        <translation>Trend na justering (%%R.H.)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatuur (°C)</translation>
    </message>
    <message>
        <source>Humidity (%%R.H.)</source>
        <translation>Vochtigheid (%%R.H.)</translation>
    </message>
    <message>
        <source>Error (°C)</source>
        <translation>Fout (°C)</translation>
    </message>
    <message>
        <source>Error (%%R.H.)</source>
        <translation>Fout (%%R.H.)</translation>
    </message>
</context>
<context>
    <name>CCalReport</name>
    <message>
        <source>%1: the reference file cannot be opened</source>
        <translation>%1: het referentiebestand kan niet worden geopend</translation>
    </message>
    <message>
        <source>fewer than four fields</source>
        <translation>minder dan vier velden</translation>
    </message>
    <message>
        <source>no date and time</source>
        <translation>geen datum en tijd</translation>
    </message>
    <message>
        <source>impossible date or time</source>
        <translation>onmogelijke datum of tijd</translation>
    </message>
    <message>
        <source>value is no number</source>
        <translation>waarde is geen getal</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n lines skipped, first: line %2 (%3)</source>
        <translation>
            <numerusform>%1: %n regel overgeslagen, eerste: regel %2 (%3)</numerusform>
            <numerusform>%1: %n regels overgeslagen, eerste: regel %2 (%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Datum en tijd</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatuur (°C)</translation>
    </message>
    <message>
        <source>Int. </source>
        <translation>Int. </translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation>Int. vocht.</translation>
    </message>
    <message>
        <source>Ext. </source>
        <translation>Ext. </translation>
    </message>
    <message>
        <source> delta:</source>
        <translation> delta:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Inst.</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Ref.</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Datalogger</translation>
    </message>
    <message>
        <source>Err.</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Pts.</source>
        <translation>Ptn.</translation>
    </message>
    <message>
        <source>Initialize CalCert Auto process...</source>
        <translation>Automatische CalCert-procedure wordt voorbereid...</translation>
    </message>
    <message>
        <source>Select Logger:%1</source>
        <translation>Logger selecteren:%1</translation>
    </message>
    <message>
        <source>Set As Found:%1</source>
        <translation>&quot;Voor justering&quot; markeren:%1</translation>
    </message>
    <message>
        <source>Set As Left:%1</source>
        <translation>&quot;Na justering&quot; markeren:%1</translation>
    </message>
    <message>
        <source>Set Adjust:%1</source>
        <translation>Justering instellen:%1</translation>
    </message>
    <message>
        <source>Check results:%1</source>
        <translation>Resultaten controleren:%1</translation>
    </message>
    <message>
        <source>Create CalCert Report:%1</source>
        <translation>CalCert-rapport maken:%1</translation>
    </message>
    <message>
        <source>%1: the text size %2 is outside 1 to 300.</source>
        <translation>%1: de tekstgrootte %2 ligt buiten 1 tot 300.</translation>
    </message>
    <message>
        <source>The certificate image %1 does not exist.</source>
        <translation>De certificaatafbeelding %1 bestaat niet.</translation>
    </message>
    <message>
        <source>The certificate image %1 is not a JPEG file.</source>
        <translation>De certificaatafbeelding %1 is geen JPEG-bestand.</translation>
    </message>
    <message>
        <source>Certificate template line %1 &quot;%2&quot;</source>
        <translation>Regel %1 van de certificaatsjabloon &quot;%2&quot;</translation>
    </message>
    <message>
        <source>The certificate template&apos;s last placed line</source>
        <translation>De laatst geplaatste regel van de certificaatsjabloon</translation>
    </message>
    <message>
        <source>The certificate template %1 does not exist.</source>
        <translation>De certificaatsjabloon %1 bestaat niet.</translation>
    </message>
    <message>
        <source>The certificate document could not be created.</source>
        <translation>Het certificaatdocument kon niet worden gemaakt.</translation>
    </message>
    <message>
        <source>The certificate document could not be written (libharu error 0x%1).</source>
        <translation>Het certificaatdocument kon niet worden geschreven (libharu-fout 0x%1).</translation>
    </message>
    <message>
        <source>The certificate could not be saved as %1: %2</source>
        <translation>Het certificaat kon niet worden opgeslagen als %1: %2</translation>
    </message>
    <message>
        <source>The certificate document met libharu error 0x%1.</source>
        <translation>Bij het certificaatdocument trad libharu-fout 0x%1 op.</translation>
    </message>
    <message>
        <source>As found</source>
        <translation>Voor justering</translation>
    </message>
    <message>
        <source>As left</source>
        <translation>Na justering</translation>
    </message>
    <message>
        <source>Offered T</source>
        <translation>Referentie T</translation>
    </message>
    <message>
        <source>Reading T</source>
        <translation>Aflezing T</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Afwijking</translation>
    </message>
    <message>
        <source>Reading Amb.T.</source>
        <translation>Aflezing omg.T.</translation>
    </message>
    <message>
        <source>Offered RH</source>
        <translation>Referentie RV</translation>
    </message>
    <message>
        <source>Reading RH</source>
        <translation>Aflezing RV</translation>
    </message>
    <message>
        <source>Acceptance Criteria</source>
        <translation>Acceptatiecriterium</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Goedgekeurd</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Afgekeurd</translation>
    </message>
    <message>
        <source>The set-point file %1 could not be written: %2</source>
        <translation>Het instelpuntbestand %1 kon niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>The calibration table file %1 could not be written.</source>
        <translation>Het kalibratietabelbestand %1 kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>The calibration table file %1 could not be written: %2</source>
        <translation>Het kalibratietabelbestand %1 kon niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>Certificate template line %1 &quot;%2&quot; overlaps line %3 &quot;%4&quot;.</source>
        <translation>Regel %1 van de certificaatsjabloon &quot;%2&quot; overlapt regel %3 &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>Certificate template line %1 &quot;%2&quot; overlaps a table of the certificate.</source>
        <translation>Regel %1 van de certificaatsjabloon &quot;%2&quot; overlapt een tabel van het certificaat.</translation>
    </message>
    <message>
        <source>The certificate image %1 cannot be placed at %2, %3 with the scale %4.</source>
        <translation>De certificaatafbeelding %1 kan niet op %2, %3 met de schaal %4 worden geplaatst.</translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>the server sent an empty file</source>
        <translation>de server stuurde een leeg bestand</translation>
    </message>
</context>
<context>
    <name>CFile</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>The stored settings are damaged and were left as they are.</source>
        <translation>De opgeslagen instellingen zijn beschadigd en zijn gelaten zoals ze waren.</translation>
    </message>
    <message>
        <source>The profiles were changed elsewhere; they are read again.</source>
        <translation>De profielen zijn elders gewijzigd; ze worden opnieuw gelezen.</translation>
    </message>
    <message>
        <source>The template buttons were changed elsewhere; they are read again.</source>
        <translation>De sjabloonknoppen zijn elders gewijzigd; ze worden opnieuw gelezen.</translation>
    </message>
    <message>
        <source>The shared folder %1 cannot be reached.</source>
        <translation>De gedeelde map %1 is niet bereikbaar.</translation>
    </message>
</context>
<context>
    <name>CFirmware</name>
    <message>
        <source>No firmware file was chosen.</source>
        <translation>Er is geen firmwarebestand gekozen.</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Logger Type:</source>
        <translation>Type datalogger:</translation>
    </message>
    <message>
        <source>Current Firmware Version:</source>
        <translation>Huidige firmwareversie:</translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation>Nieuw firmwarebestand:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation>Nieuwe firmwareversie:</translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation>Firmware controleren</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Herstarten</translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>Firmware bijwerken... %1 %2</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Bestand openen</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.vkx)</source>
        <translation>%1 (*.hex);;%2 (*.vkx)</translation>
    </message>
    <message>
        <source>No logger to upgrade.</source>
        <translation>Geen datalogger om bij te werken.</translation>
    </message>
    <message>
        <source>The logger has no serial number: it could not be found again after its update mode. Nothing was changed.</source>
        <translation>De logger heeft geen serienummer: hij zou na zijn updatemodus niet teruggevonden kunnen worden. Er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>The firmware file %1 does not exist.</source>
        <translation>Het firmwarebestand %1 bestaat niet.</translation>
    </message>
    <message>
        <source>%1 is firmware of another logger model.</source>
        <translation>%1 is firmware van een ander dataloggermodel.</translation>
    </message>
    <message>
        <source>The firmware file %1 could not be converted.</source>
        <translation>Het firmwarebestand %1 kon niet worden geconverteerd.</translation>
    </message>
    <message>
        <source>%1 holds firmware for hardware version %2; this logger has hardware version %3.</source>
        <translation>%1 bevat firmware voor hardwareversie %2; deze datalogger heeft hardwareversie %3.</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>Wacht tot de datalogger opnieuw is opgestart...</translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation>Firmware-update voorbereiden</translation>
    </message>
    <message>
        <source>The backup file %1 could not be written.</source>
        <translation>Het back-upbestand %1 kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>Upload Firmware</source>
        <translation>Firmware uploaden</translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation>Datalogger herstarten</translation>
    </message>
    <message>
        <source>The logger could not be switched to its update mode; the backup is kept in %1.</source>
        <translation>De datalogger kon niet in updatemodus worden gezet; de back-up is bewaard in %1.</translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation>Firmware uploaden...</translation>
    </message>
    <message>
        <source>The clock command could not be written.</source>
        <translation>De klokopdracht kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>Firmware upload failed: %1 The backup is kept in %2.</source>
        <translation>Uploaden van firmware mislukt: %1 De back-up is bewaard in %2.</translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation>Datalogger opnieuw configureren...</translation>
    </message>
    <message>
        <source>The logger came back as another model; its configuration was not written back. The backup is kept in %1.</source>
        <translation>De datalogger kwam terug als een ander model; de configuratie is niet teruggeschreven. De back-up is bewaard in %1.</translation>
    </message>
    <message>
        <source>The backup file %1 could not be read back.</source>
        <translation>Het back-upbestand %1 kon niet opnieuw worden gelezen.</translation>
    </message>
    <message>
        <source>The logger left before its configuration was written back; the backup is kept in %1.</source>
        <translation>De datalogger verdween voordat de configuratie was teruggeschreven; de back-up is bewaard in %1.</translation>
    </message>
    <message>
        <source>the fields of the logger PDF template were not found</source>
        <translation>de velden van het PDF-sjabloon van de datalogger zijn niet gevonden</translation>
    </message>
    <message>
        <source>the clock command could not be written</source>
        <translation>de klokopdracht kon niet worden geschreven</translation>
    </message>
    <message>
        <source>the data file header could not be written</source>
        <translation>de header van het gegevensbestand kon niet worden geschreven</translation>
    </message>
    <message>
        <source>the logger PDF could not be copied onto the volume</source>
        <translation>de PDF van de datalogger kon niet naar het volume worden gekopieerd</translation>
    </message>
    <message>
        <source>the command could not be written</source>
        <translation>de opdracht kon niet worden geschreven</translation>
    </message>
    <message>
        <source>the recording has no driver</source>
        <translation>de registratie heeft geen driver</translation>
    </message>
    <message>
        <source>The configuration could not be written back: %1. The backup is kept in %2.</source>
        <translation>De configuratie kon niet worden teruggeschreven: %1. De back-up is bewaard in %2.</translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation>Update voltooid...</translation>
    </message>
    <message>
        <source>Only a user with the configure right can upgrade firmware.</source>
        <translation>Alleen een gebruiker met het recht om te configureren kan de firmware bijwerken.</translation>
    </message>
</context>
<context>
    <name>CFirmwareImage</name>
    <message>
        <source>The firmware file %1 does not end with &quot;.hex&quot;.</source>
        <translation>Het firmwarebestand %1 eindigt niet op &quot;.hex&quot;.</translation>
    </message>
    <message>
        <source>Cannot read the firmware file %1.</source>
        <translation>Het firmwarebestand %1 kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The firmware file %1 does not end with the end record.</source>
        <translation>Het firmwarebestand %1 eindigt niet met het eindrecord.</translation>
    </message>
    <message>
        <source>Line %1 of the firmware file %2 is not a HEX record.</source>
        <translation>Regel %1 van het firmwarebestand %2 is geen HEX-record.</translation>
    </message>
    <message>
        <source>Line %1 of the firmware file %2 has a wrong checksum.</source>
        <translation>Regel %1 van het firmwarebestand %2 heeft een onjuiste controlesom.</translation>
    </message>
    <message>
        <source>%1 is not a firmware image for this logger: %2 bytes instead of %3.</source>
        <translation>%1 is geen firmware-image voor deze datalogger: %2 bytes in plaats van %3.</translation>
    </message>
    <message>
        <source>The firmware image %1 is damaged: checksum %2 instead of %3.</source>
        <translation>De firmware-image %1 is beschadigd: controlesom %2 in plaats van %3.</translation>
    </message>
    <message>
        <source>%1 is neither a &quot;.hex&quot; nor a &quot;.vkx&quot; firmware file.</source>
        <translation>%1 is geen &quot;.hex&quot;- of &quot;.vkx&quot;-firmwarebestand.</translation>
    </message>
    <message>
        <source>Cannot write the firmware image %1: %2</source>
        <translation>De firmware-image %1 kan niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>Cannot read the firmware image %1.</source>
        <translation>De firmware-image %1 kan niet worden gelezen.</translation>
    </message>
</context>
<context>
    <name>CHomeWebView</name>
    <message>
        <source>The %1 home page cannot be reached</source>
        <translation>De startpagina van %1 is niet bereikbaar</translation>
    </message>
    <message>
        <source>The page %1 could not be loaded. Check the connection of this computer to the Internet, then try again.</source>
        <translation>De pagina %1 kon niet worden geladen. Controleer de internetverbinding van deze computer en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Opnieuw proberen</translation>
    </message>
</context>
<context>
    <name>CItalianTimeZone</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>Make sure to choose the correct local time zone.</source>
        <translation>Zorg dat u de juiste lokale tijdzone kiest.</translation>
    </message>
    <message>
        <source>To change the time zone, go to the &quot;Preferences&quot;</source>
        <translation>Ga naar &quot;Voorkeuren&quot; om de tijdzone te wijzigen</translation>
    </message>
    <message>
        <source>Only an administrator can change the time zone in the &quot;Preferences&quot;.</source>
        <translation>Alleen een beheerder kan de tijdzone wijzigen in &quot;Voorkeuren&quot;.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
</context>
<context>
    <name>CLcdMenu</name>
    <message>
        <source>LCD Menu</source>
        <translation>LCD-menu</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Huidige waarde</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmen</translation>
    </message>
    <message>
        <source># Records</source>
        <translation>Aantal metingen</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Datum / tijd</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batterij</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>Serienr.</translation>
    </message>
    <message>
        <source>Start / Stop</source>
        <translation>Start / stop</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation>LCD-opties</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>Alarmen tonen</translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation>Temp./vocht. afwisselen</translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation>Vocht. groot / temp. klein</translation>
    </message>
    <message>
        <source>Show Temp./30s</source>
        <translation>Temp./30 s tonen</translation>
    </message>
    <message>
        <source>PDF Ranges</source>
        <translation>PDF-bereiken</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Volledig</translation>
    </message>
    <message>
        <source>Auto.</source>
        <translation>Autom.</translation>
    </message>
    <message>
        <source>Set Max / Min</source>
        <translation>Max. / min. instellen</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>The settings file %1 is damaged and could not be read. It is not used.</source>
        <translation>Het instellingenbestand %1 is beschadigd en kon niet worden gelezen. Het wordt niet gebruikt.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged and could not be read. It was kept as %2 and is not used.</source>
        <translation>Het instellingenbestand %1 is beschadigd en kon niet worden gelezen. Het is bewaard als %2 en wordt niet gebruikt.</translation>
    </message>
    <message>
        <source>Reload Logger: </source>
        <translation>Datalogger opnieuw laden: </translation>
    </message>
    <message>
        <source>Refused firmware file name: %1</source>
        <translation>Geweigerde firmwarebestandsnaam: %1</translation>
    </message>
    <message>
        <source>The firmware list on the server names no valid file.</source>
        <translation>De firmwarelijst op de server noemt geen geldig bestand.</translation>
    </message>
    <message>
        <source>Calibration coefficients could not be fetched from the server: %1</source>
        <translation>Kalibratiecoëfficiënten konden niet van de server worden opgehaald: %1</translation>
    </message>
    <message>
        <source>Calibration Certificate update failed: %1</source>
        <translation>Bijwerken van het kalibratiecertificaat mislukt: %1</translation>
    </message>
    <message>
        <source>Calibration file not found on the server.</source>
        <translation>Kalibratiebestand niet gevonden op de server.</translation>
    </message>
    <message>
        <source>Calibration file could not be fetched from the server: %1</source>
        <translation>Kalibratiebestand kon niet van de server worden opgehaald: %1</translation>
    </message>
    <message>
        <source>The firmware list could not be fetched from the server: %1</source>
        <translation>De firmwarelijst kon niet van de server worden opgehaald: %1</translation>
    </message>
    <message>
        <source>Upgrade information not found on the server:</source>
        <translation>Update-informatie niet gevonden op de server:</translation>
    </message>
    <message>
        <source>The calibration coefficients from the server do not fit this logger.</source>
        <translation>De kalibratiecoëfficiënten van de server passen niet bij deze datalogger.</translation>
    </message>
    <message>
        <source>New calibration coeficient have been downloaded and will be transfered into the uKeg during the next configuration.
</source>
        <translation>Nieuwe kalibratiecoëfficiënten zijn gedownload en worden bij de volgende configuratie naar de uKeg overgebracht.
</translation>
    </message>
    <message>
        <source>The new calibration date is: %1
</source>
        <translation>De nieuwe kalibratiedatum is: %1
</translation>
    </message>
    <message>
        <source>The due calibration date is: %1</source>
        <translation>De vervaldatum van de kalibratie is: %1</translation>
    </message>
    <message>
        <source>Calibration Certificate Description updated:</source>
        <translation>Omschrijving van het kalibratiecertificaat bijgewerkt:</translation>
    </message>
    <message>
        <source>Calibration Certificate Dates updated:</source>
        <translation>Datums van het kalibratiecertificaat bijgewerkt:</translation>
    </message>
    <message>
        <source>The firmware file could not be written: %1</source>
        <translation>Het firmwarebestand kon niet worden geschreven: %1</translation>
    </message>
    <message>
        <source>The firmware file could not be downloaded: %1</source>
        <translation>Het firmwarebestand kon niet worden gedownload: %1</translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation>Deze nieuwe versie is beschikbaar: </translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation>Wilt u deze update?</translation>
    </message>
    <message>
        <source>This application is up to date: </source>
        <translation>Deze applicatie is up-to-date: </translation>
    </message>
    <message>
        <source>Files have successfully been saved:</source>
        <translation>Bestanden zijn opgeslagen:</translation>
    </message>
    <message>
        <source>The data file %1 is damaged: its header is not that of this logger model. The logger was not downloaded.</source>
        <translation>Het gegevensbestand %1 is beschadigd: de header hoort niet bij dit loggermodel. De logger is niet gedownload.</translation>
    </message>
    <message>
        <source>The data file %1 cannot be read. The logger was not downloaded.</source>
        <translation>Het gegevensbestand %1 kan niet worden gelezen. De logger is niet gedownload.</translation>
    </message>
    <message>
        <source>The logger was removed before its data file %1 was read. Nothing was downloaded.</source>
        <translation>De logger is verwijderd voordat zijn gegevensbestand %1 was gelezen. Er is niets gedownload.</translation>
    </message>
    <message>
        <source>The calibration file of %1 was not taken: another recording is current now.</source>
        <translation>Het kalibratiebestand van %1 is niet overgenomen: er is nu een andere registratie actief.</translation>
    </message>
    <message>
        <source>The export holds the recordings of the model of %1 only. Left out: %2</source>
        <translation>De export bevat alleen de registraties van het model van %1. Weggelaten: %2</translation>
    </message>
    <message>
        <source>The data file %1 is shorter than its header, perhaps still being written: it will be read again. Nothing was downloaded yet.</source>
        <translation>Het gegevensbestand %1 is korter dan zijn kop, misschien wordt het nog geschreven: het wordt opnieuw gelezen. Er is nog niets gedownload.</translation>
    </message>
    <message>
        <source>The multi-logger report holds the multi-sensor LCD recordings only. Left out: %1</source>
        <translation>Het multi-loggerrapport bevat alleen de registraties van de multisensor-LCD-loggers. Weggelaten: %1</translation>
    </message>
    <message>
        <source>The report holds the recording of %1 only. Left out: %2</source>
        <translation>Het rapport bevat alleen de registratie van %1. Weggelaten: %2</translation>
    </message>
    <message>
        <source>A change of a record was cut by the end of the program: %1</source>
        <translation>Een wijziging van een record werd onderbroken door het einde van het programma: %1</translation>
    </message>
    <message>
        <source>The automatic save could not write these files of %1:</source>
        <translation>De automatische opslag kon deze bestanden van %1 niet schrijven:</translation>
    </message>
</context>
<context>
    <name>CMessage</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Tekstlabel</translation>
    </message>
</context>
<context>
    <name>CPass</name>
    <message>
        <source>No Password</source>
        <translation>Geen wachtwoord</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Wachtwoord instellen</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation>Voer het nieuwe wachtwoord in</translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation>Voer het nieuwe wachtwoord opnieuw in</translation>
    </message>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation>Maximale wachtwoordlengte: 16 tekens</translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <source>This logger / file is password protected.</source>
        <translation>Deze datalogger / dit bestand is met een wachtwoord beveiligd.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Next attempt possible in %1 s.</source>
        <translation>Volgende poging mogelijk over %1 s.</translation>
    </message>
</context>
<context>
    <name>CPdf</name>
    <message>
        <source>EL</source>
        <translation>EL</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>EH</source>
        <translation>EH</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Verstreken</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Omschrijving:</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Aangemaakt op:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Sensorserienr.:</translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation>Kwaliteitsrapport                Aangemaakt op:</translation>
    </message>
    <message>
        <source>Quelvo Virus Heat Treat Protocol    File Created:</source>
        <translation>Quelvo Virus hittebehandeling         Aangemaakt:</translation>
    </message>
    <message>
        <source>EH:</source>
        <translation>EH:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>H:</translation>
    </message>
    <message>
        <source>L:</source>
        <translation>L:</translation>
    </message>
    <message>
        <source>EL:</source>
        <translation>EL:</translation>
    </message>
    <message>
        <source>The old file %1 cannot be removed.</source>
        <translation>Het oude bestand %1 kan niet worden verwijderd.</translation>
    </message>
    <message>
        <source>No single-sensor LCD logger to write a template for.</source>
        <translation>Geen LCD-datalogger met één sensor om een sjabloon voor te schrijven.</translation>
    </message>
    <message>
        <source>The logger&apos;s range %1 to %2 is damaged: no template written.</source>
        <translation>Het bereik %1 tot %2 van de datalogger is beschadigd: geen sjabloon geschreven.</translation>
    </message>
    <message>
        <source>The PDF library cannot start a document.</source>
        <translation>De PDF-bibliotheek kan geen document starten.</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Niet ingesteld</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Apparaatnaam:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Apparaattype:</translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation>Meermalige logger</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Serienummer:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Tijdzone</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Firmwareversie:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Ritnummer:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Ritten resterend:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Softwareversie:</translation>
    </message>
    <message>
        <source>Conf. Trip Dur.:</source>
        <translation>Ingest. duur rit:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Temp.-eenheid:</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>Temp.-bereik:</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 tot %2</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batterij:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Totaal metingen:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Meetinterval:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Startvertraging:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Geplande start:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Geplande stop:</translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation>Ingesteld door:</translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation>Ingesteld op:</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Specificatie en configuratie</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Aaneengesl.</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>Out of Spec.</source>
        <translation>Buiten grenzen</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>uit</translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation>Alarmstatus/Statistieken</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmen (tijd boven/onder grens)</translation>
    </message>
    <message>
        <source>Summary / Statistics         File Created at:</source>
        <translation>Samenvatting / Statistieken    Aangemaakt op:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Maximumtemperatuur:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Minimumtemperatuur:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Ritduur:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Gem. temperatuur:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Tijd binnen grenzen:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Gem. kinet. temp.:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Starttijd:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Actieve bladwijzers:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Stoptijd:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Gestart door:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Gebruikt geheugen:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Gestopt door:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Kalibratiedatum:</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>Kal. vervaldatum:</translation>
    </message>
    <message>
        <source>This uKeg with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a resolution of 0.01°C (°F) has been calibrated for temperature in Brelvana Recorders Calibration Chamber.</source>
        <translation>Deze uKeg, met een nauwkeurigheid van +/-0.5°C van -40°C tot -10°C en +/-0.3°C van -10°C tot 80°C (+/-0.9°F van -40°F tot 14°F, +/-0.6°F van 14°F tot 176°F) en een resolutie van 0.01°C (°F), is voor temperatuur gekalibreerd in de kalibratiekamer van Brelvana Recorders.</translation>
    </message>
    <message>
        <source>This v7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Deze v7Lcd, met een nauwkeurigheid van +/-0.3°C van -40°C tot +80°C (+/-0.6°F van -40°F tot +176°F) en een resolutie van 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This v7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quelvo.</source>
        <translation>Deze v7Lcd, met een nauwkeurigheid van +/-0.3°C van -40°C tot +80°C (+/-0.6°F van -40°F tot +176°F) en een resolutie van 0.01°C (°F), is gekalibreerd in de kalibratiekamer van Quelvo.</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>De gebruikte referentie-apparatuur is herleidbaar naar het National Institute of Standards and Technology. Apparaat:</translation>
    </message>
    <message>
        <source>The logger PDF template %1 cannot be written.</source>
        <translation>Het PDF-sjabloon %1 van de datalogger kan niet worden geschreven.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Licht (Lux)</translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation>Vochtigheid %R.H.</translation>
    </message>
    <message>
        <source>Cycle start:</source>
        <translation>Begin cyclus:</translation>
    </message>
    <message>
        <source>Cycle end:</source>
        <translation>Einde cyclus:</translation>
    </message>
    <message>
        <source>Duration cycle:</source>
        <translation>Duur cyclus:</translation>
    </message>
    <message>
        <source># Loggers:</source>
        <translation>Aantal dataloggers:</translation>
    </message>
    <message>
        <source>[RGB1.0,0.0,0.0]Highest:</source>
        <translation>[RGB1.0,0.0,0.0]Hoogste:</translation>
    </message>
    <message>
        <source>[RGB0.0,0.0,1.0]Lowest:</source>
        <translation>[RGB0.0,0.0,1.0]Laagste:</translation>
    </message>
    <message>
        <source>Hot &amp; Cold spots</source>
        <translation>Warme en koude plekken</translation>
    </message>
    <message>
        <source>High &amp; Low spots</source>
        <translation>Hoge en lage plekken</translation>
    </message>
    <message>
        <source>This report was generated using the following raw dataset:</source>
        <translation>Dit rapport is gemaakt met de volgende ruwe dataset:</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>Aangemaakt door:</translation>
    </message>
    <message>
        <source>This v7Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a resolution of 0.01°C (°F).</source>
        <translation>Deze v7Lcd heeft een nauwkeurigheid van ±0.2°C van -40°C tot +80°C en een resolutie van 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This v7Lcd has an accuracy of ±0.3°C from -40°C to +130°C.</source>
        <translation>Deze v7Lcd heeft een nauwkeurigheid van ±0.3°C van -40°C tot +130°C.</translation>
    </message>
    <message>
        <source>This v7Lcd has an accuracy of ±0.3°C from -40°C to +80°C.</source>
        <translation>Deze v7Lcd heeft een nauwkeurigheid van ±0.3°C van -40°C tot +80°C.</translation>
    </message>
    <message>
        <source>This v7Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH.</source>
        <translation>Deze v7Lcd heeft een nauwkeurigheid van ±2.0%RH van 0%RH tot 90%RH.</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology.</source>
        <translation>De gebruikte referentie-apparatuur is herleidbaar naar het National Institute of Standards and Technology.</translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation>Eenmalig int. temp.</translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation>Meermalig temp./vocht.</translation>
    </message>
    <message>
        <source>Multi-use Ext.Temp.</source>
        <translation>Meermalig ext. temp.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp.</source>
        <translation>Meermalig int. temp.</translation>
    </message>
    <message>
        <source>Multi-use High Temp.</source>
        <translation>Meermalig hoge temp.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp/Hum</source>
        <translation>Meermalig int. temp./vocht.</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Meerdere</translation>
    </message>
    <message>
        <source>This v7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been tested in the environmental chamber of Quelvo.</source>
        <translation>Deze v7Lcd, met een nauwkeurigheid van +/-0.3°C van -40°C tot +80°C (+/-0.6°F van -40°F tot +176°F) en een resolutie van 0.01°C (°F), is getest in de klimaatkamer van Quelvo.</translation>
    </message>
    <message>
        <source>This v7Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Deze v7Lcd heeft een nauwkeurigheid van +/-0.3°C van -40°C tot +80°C (+/-0.6°F van -40°F tot +176°F) en een resolutie van 0.01°C (°F).</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>Startvertraging</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registreert</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestopt</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Starttimer</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Batterij laag</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Geheugen vol</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>Limiet metingen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Stoptimer</translation>
    </message>
    <message>
        <source>Time/Date (dd/mm/yy)</source>
        <translation>Tijd/datum (dd/mm/jj)</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>Aantal metingen</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notities:</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Externe temperatuur</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Omgevingstemperatuur</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>zomertijd</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>Vocht.</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Max. vochtigheid:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Min. vochtigheid:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Gem. vochtigheid:</translation>
    </message>
    <message>
        <source>This v7Lcd with an accuracy of +/-0.2°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quelvo.</source>
        <translation>Deze v7Lcd, met een nauwkeurigheid van +/-0.2°C van -40°C tot +80°C (+/-0.6°F van -40°F tot +176°F) en een resolutie van 0.01°C (°F), is gekalibreerd in de kalibratiekamer van Quelvo.</translation>
    </message>
    <message>
        <source>Statement of accuracy: </source>
        <translation>Nauwkeurigheidsverklaring: </translation>
    </message>
    <message>
        <source>This v7Mu with a Typ. temperature accuracy +/-0.2°C from -40°C to +80°C (-40°F to +176°F), Response time (T63%) 2s and a resolution of 0.01°C (°F).</source>
        <translation>Deze v7Mu, met een typische temperatuurnauwkeurigheid van +/-0.2°C van -40°C tot +80°C (-40°F tot +176°F), een responstijd (T63%) van 2 s en een resolutie van 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This v7Mu has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Deze v7Mu heeft een nauwkeurigheid van +/-0.3°C van -40°C tot +80°C (+/-0.6°F van -40°F tot +176°F) en een resolutie van 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This v7Lcd with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Deze v7Lcd, met een typische nauwkeurigheid voor relatieve vochtigheid van 1.8 %RH van 0 tot 100%RH, een responstijd (T63%) van 4 s en een resolutie van 0.01 %RH.</translation>
    </message>
    <message>
        <source>This v7Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quelvo.</source>
        <translation>Deze v7Mu, met een nauwkeurigheid van +/-0.3°C van -40°C tot +80°C (+/-0.6°F van -40°F tot +176°F) en een resolutie van 0.01°C (°F), is gekalibreerd in de kalibratiekamer van Quelvo.</translation>
    </message>
    <message>
        <source>This v7HT with an accuracy of +/-0.2°C from -40°C to +125°C (-40°F to +257°F) and a resolution of 0.01°C (°F).</source>
        <translation>Deze v7HT, met een nauwkeurigheid van +/-0.2°C van -40°C tot +125°C (-40°F tot +257°F) en een resolutie van 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This v7MuH with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Deze v7MuH, met een typische nauwkeurigheid voor relatieve vochtigheid van 1.8 %RH van 0 tot 100%RH, een responstijd (T63%) van 4 s en een resolutie van 0.01 %RH.</translation>
    </message>
    <message>
        <source>This v7Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Deze v7Mu, met een nauwkeurigheid van +/-0.3°C van -40°C tot +80°C (+/-0.6°F van -40°F tot +176°F) en een resolutie van 0.01°C (°F).</translation>
    </message>
    <message>
        <source>Internal:</source>
        <translation>Intern:</translation>
    </message>
    <message>
        <source>External:</source>
        <translation>Extern:</translation>
    </message>
</context>
<context>
    <name>CPlot</name>
    <message>
        <source>%1: %2</source>
        <comment>legend entry: recording, channel</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>No readings: %1</source>
        <translation>Geen metingen: %1</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Externe temperatuur</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Interne temperatuur</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>Interne vochtigheid (%RH)</translation>
    </message>
    <message>
        <source>Internal Light (Lux)</source>
        <translation>Intern licht (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Omgevingstemperatuur</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Datum en tijd</translation>
    </message>
    <message>
        <source>External Temperature (°C)</source>
        <translation>Externe temperatuur (°C)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatuur (°C)</translation>
    </message>
    <message>
        <source>Humidity (%RH)</source>
        <translation>Vochtigheid (%RH)</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Licht (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature (°C)</source>
        <translation>Omgevingstemperatuur (°C)</translation>
    </message>
</context>
<context>
    <name>CProduction</name>
    <message>
        <source>Wait for Barcode Serial #</source>
        <translation>Wachten op serienr. van barcode</translation>
    </message>
    <message>
        <source>Stop v7LcdSu...</source>
        <translation>v7LcdSu stoppen...</translation>
    </message>
    <message>
        <source>Stop v7LcdMu...</source>
        <translation>v7LcdMu stoppen...</translation>
    </message>
    <message>
        <source>Stop v7Mu...</source>
        <translation>v7Mu stoppen...</translation>
    </message>
    <message>
        <source>Save VTD</source>
        <translation>VTD opslaan</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>TXT opslaan</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>CSV opslaan</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>PDF van de datalogger opslaan</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF opslaan</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>JPG opslaan</translation>
    </message>
    <message>
        <source>Read Sensor</source>
        <translation>Sensor lezen</translation>
    </message>
    <message>
        <source>Check Version</source>
        <translation>Versie controleren</translation>
    </message>
    <message>
        <source>Check Version: ERROR</source>
        <translation>Versie controleren: FOUT</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Firmware bijwerken</translation>
    </message>
    <message>
        <source>Get Calibration adjustent settings from Server</source>
        <translation>Kalibratiejusteringen van de server ophalen</translation>
    </message>
    <message>
        <source>ERROR: Calibration file could not be fetched from the server: %1</source>
        <translation>FOUT: kalibratiebestand kon niet van de server worden opgehaald: %1</translation>
    </message>
    <message>
        <source>ERROR: Calibration file not found...</source>
        <translation>FOUT: kalibratiebestand niet gevonden...</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Kalibratiedatums ophalen</translation>
    </message>
    <message>
        <source>Turn OFF Logger</source>
        <translation>Datalogger uitschakelen</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Geschiedenis controleren</translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C
This logger is not configured !!!</source>
        <translation>Temperatuur-FOUT = %1°C
Deze datalogger is niet geconfigureerd!</translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C</source>
        <translation>Temperatuur-FOUT = %1°C</translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%
This logger is not configured !!!</source>
        <translation>Vochtigheids-FOUT = %1%
Deze datalogger is niet geconfigureerd!</translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%</source>
        <translation>Vochtigheids-FOUT = %1%</translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time=%1
is wrong: %2sec.</source>
        <translation>Datum en tijd van de datalogger=%1
is onjuist: %2 s.</translation>
    </message>
    <message>
        <source>Logger Type Error. Template=%1</source>
        <translation>Fout in type datalogger. Sjabloon=%1</translation>
    </message>
    <message>
        <source>Load Template: </source>
        <translation>Sjabloon laden: </translation>
    </message>
    <message>
        <source>Configure Logger</source>
        <translation>Datalogger configureren</translation>
    </message>
    <message>
        <source>Double Check...</source>
        <translation>Dubbele controle...</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Gereed...</translation>
    </message>
    <message>
        <source>ERROR: Calibration file not taken...</source>
        <translation>FOUT: kalibratiebestand niet overgenomen...</translation>
    </message>
    <message>
        <source>The production limit &quot;%1&quot; is not a number: set the limits again in the production tab.</source>
        <translation>De productiegrens &quot;%1&quot; is geen getal: stel de grenzen opnieuw in op het tabblad Productie.</translation>
    </message>
    <message>
        <source>ERROR: The serial number %1 could not be stored, so it was not used: %2</source>
        <translation>FOUT: Het serienummer %1 kon niet worden opgeslagen en is daarom niet gebruikt: %2</translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation>Standaardinstellingen</translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation>Basismap</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation>Submap maken per:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation>Datum (jjjjmmdd)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Apparaatnaam</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Omschrijving</translation>
    </message>
    <message>
        <source>Set file name after separator &apos;|&apos;</source>
        <translation>Bestandsnaam na scheidingsteken &apos;|&apos;</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Tijdzone:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Taal:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario en Quebec - de meeste locaties&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation>Huidige tijd op de opgegeven locatie:</translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation>Temperatuureenheid:</translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation>CSV-scheidingsteken Excel:</translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation>Decimaalteken Excel:</translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>MKT-activeringsenergie (kJ/mol):</translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation>Vertraging startknop (s)</translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation>Geluid aan</translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation>Autom. update uitschakelen</translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation>Bij detectie van een datalogger</translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation>Tabblad wisselen</translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation>Datum en tijd aan de bestandsnaam toevoegen.</translation>
    </message>
    <message>
        <source>Save VTD</source>
        <translation>VTD opslaan</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>TXT opslaan</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>CSV opslaan</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF opslaan</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>PDF openen</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>JPG opslaan</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Datalogger</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>Automatisch herladen</translation>
    </message>
    <message>
        <source>Beep Button</source>
        <translation>Pieptoon knop</translation>
    </message>
    <message>
        <source>Beep Alarm</source>
        <translation>Pieptoon alarm</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafiek</translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation>Kleur / dikte / thema&apos;s</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Achtergrond</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Curve</translation>
    </message>
    <message>
        <source>Curve #2</source>
        <translation>Curve nr. 2</translation>
    </message>
    <message>
        <source>Very high alarm</source>
        <translation>Alarm zeer hoog</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>Alarm hoog</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>Alarm laag</translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation>Alarm zeer laag</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thema</translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation>Zoom passend op scherm</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Titel tonen</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Statistieken tonen</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Statistiekentabel tonen</translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation>Legenda&apos;s tonen</translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation>Serienummer (multi-link)</translation>
    </message>
    <message>
        <source>Style Lines</source>
        <translation>Stijl lijnen</translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation>Stijl gevuld</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Gegevens</translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation>Gegevensopties:</translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation>Specificaties toevoegen</translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation>Alarmen toevoegen</translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation>Statistieken toevoegen</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>Gegevens toevoegen</translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation>Geen kleuren</translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation>Gekleurde tekst</translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation>Gekleurde achtergrond</translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation>Multi-link synchr. op datum en tijd</translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation>Multi-link synchr. vanaf eerste meting</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation>PDF-kleur / -dikte</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>PDF X- &amp;&amp; Y-bereiken</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Interne temperatuur</translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation>Handmatig bereik</translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation>Bereik uit grafiek nemen</translation>
    </message>
    <message>
        <source>X Start</source>
        <translation>X-begin</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>X End</source>
        <translation>X-einde</translation>
    </message>
    <message>
        <source>Y Max (°C)</source>
        <translation>Y max. (°C)</translation>
    </message>
    <message>
        <source>Y Min (°C)</source>
        <translation>Y min. (°C)</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Vochtigheid</translation>
    </message>
    <message>
        <source>Y Max (%R.H.)</source>
        <translation>Y max. (%R.H.)</translation>
    </message>
    <message>
        <source>Y Min (%R.H.)</source>
        <translation>Y min. (%R.H.)</translation>
    </message>
    <message>
        <source>PDF Options.</source>
        <translation>PDF-opties.</translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation>Gegevens toevoegen aan de PDF die deze applicatie maakt</translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation>PDF openen na aanmaken</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibratie</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation>Modus ruwe gegevens</translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>Int. T=gejusteerd / Ext. T=ruw</translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation>LCD altijd AAN forceren</translation>
    </message>
    <message>
        <source>Calibration As Found (save calibration file in dAV Path)</source>
        <translation>Kalibratie &quot;voor justering&quot; (kalibratiebestand opslaan in dAV-pad)</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Gebruiker / beheerder</translation>
    </message>
    <message>
        <source>User / Admin settings path</source>
        <translation>Pad instellingen gebruiker / beheerder</translation>
    </message>
    <message>
        <source>Local machine</source>
        <translation>Lokale computer</translation>
    </message>
    <message>
        <source>Remote path</source>
        <translation>Extern pad</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Pad:</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Beheerder</translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation>Adres CalCert-server</translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation>FTP-gebruikersnaam CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation>FTP-wachtwoord CalCert</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profielen</translation>
    </message>
    <message>
        <source>Profiles Edit</source>
        <translation>Profielen bewerken</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Template file:</source>
        <translation>Sjabloonbestand:</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Alles exporteren</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Alles importeren</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configureren</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Productie</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Zomertijd</translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation>Huidige tijd op de opgegeven locatie: </translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Locatie:</translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation>Zomertijd</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Externe temperatuur</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Basismap</translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation>Start de applicatie opnieuw.</translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation>%1 Kalibratiepad</translation>
    </message>
    <message>
        <source>%1 User / Admin Path</source>
        <translation>%1 Pad gebruiker / beheerder</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Sjabloonbestand openen</translation>
    </message>
    <message>
        <source>Save Profiles</source>
        <translation>Profielen opslaan</translation>
    </message>
    <message>
        <source>The profiles could not be saved to %1: %2</source>
        <translation>De profielen konden niet worden opgeslagen in %1: %2</translation>
    </message>
    <message>
        <source>Open Profiles</source>
        <translation>Profielen openen</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Wit</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Grijs</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Donker</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>country of a time zone that belongs to no country</comment>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>GMT:%1 </source>
        <translation>GMT:%1 </translation>
    </message>
</context>
<context>
    <name>CTable</name>
    <message>
        <source>Internal T.</source>
        <translation>Interne T.</translation>
    </message>
    <message>
        <source>External T.</source>
        <translation>Externe T.</translation>
    </message>
    <message>
        <source>Ambient T.</source>
        <translation>Omgevings-T.</translation>
    </message>
    <message>
        <source>Internal R.H.%</source>
        <translation>Interne R.H.%</translation>
    </message>
    <message>
        <source>Internal Lux</source>
        <translation>Interne lux</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Verstreken</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation>Alarm extra hoog:</translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>Aaneengesloten vertraging vóór alarm extra hoog:</translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation>Totale vertraging vóór alarm extra hoog:</translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation>Buiten specificatie extra hoog:</translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation>Alarm hoog:</translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation>Aaneengesloten vertraging vóór alarm hoog:</translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation>Totale vertraging vóór alarm hoog:</translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation>Buiten specificatie hoog:</translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation>Alarm laag:</translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation>Aaneengesloten vertraging vóór alarm laag:</translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation>Totale vertraging vóór alarm laag:</translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation>Buiten specificatie laag:</translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation>Alarm extra laag:</translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>Aaneengesloten vertraging vóór alarm extra laag:</translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation>Totale vertraging vóór alarm extra laag:</translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation>Buiten specificatie extra laag:</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmen (tijd boven/onder grens)</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Gegevens</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Zomertijd</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Niet ingesteld</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Apparaatnaam:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Serienummer:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Tijdzone:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Firmwareversie:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Omschrijving:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Ritnummer:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Ritten resterend:</translation>
    </message>
    <message>
        <source>Multiple:</source>
        <translation>Meerdere:</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Temp.-eenheid:</translation>
    </message>
    <message>
        <source>Hum. Unit:</source>
        <translation>Vochteenheid:</translation>
    </message>
    <message>
        <source>Lux Unit:</source>
        <translation>Lichteenheid:</translation>
    </message>
    <message>
        <source>%R.H.</source>
        <translation>%R.H.</translation>
    </message>
    <message>
        <source>Lux</source>
        <translation>Lux</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>Temp.-bereik:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Vochtbereik:</translation>
    </message>
    <message>
        <source>Light Range:</source>
        <translation>Lichtbereik:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batterij:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Totaal metingen:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Meetinterval:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Startvertraging:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Geplande start:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Geplande stop:</translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation>Registratieduur:</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Kalibratie vervalt op:</translation>
    </message>
    <message>
        <source>Adjusted Calibration:</source>
        <translation>Gejusteerde kalibratie:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Specificatie en configuratie</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Starttimer</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Batterij laag</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Geheugen vol</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>Limiet metingen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Stoptimer</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>Startvertraging</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registreert</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestopt</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Maximumtemperatuur:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Minimumtemperatuur:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Gem. temperatuur:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>Gemiddelde kinetische temperatuur:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Actieve bladwijzers:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Gestart door:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Gestopt door:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Ritduur:</translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation>Tijd binnen specificaties:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Starttijd:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Stoptijd:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Gebruikt geheugen:</translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation>Gedownload op:</translation>
    </message>
    <message>
        <source>F0:</source>
        <translation>F0:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Sensorserienr.:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Kalibratiedatum:</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>Totaalteller:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Samenvatting / Statistieken</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>uit</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 tot %2</translation>
    </message>
</context>
<context>
    <name>CTemplateButton</name>
    <message>
        <source>Template #</source>
        <translation>Sjabloon nr.</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Tekst:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Afbeelding:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Sjabloon:</translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation>Sjabloon nr. %1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Bestand openen</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Sjabloonbestand openen</translation>
    </message>
    <message>
        <source>%1 (*%2);;</source>
        <translation>%1 (*%2);;</translation>
    </message>
</context>
<context>
    <name>CUserAdmin</name>
    <message>
        <source>The users file cannot be read.</source>
        <translation>Het gebruikersbestand kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>%1 - User: %2
</source>
        <translation>%1 - Gebruiker: %2
</translation>
    </message>
    <message>
        <source>You were logged out: your account was removed.</source>
        <translation>U bent afgemeld: uw account is verwijderd.</translation>
    </message>
    <message>
        <source>You were logged out: your account was made inactive.</source>
        <translation>U bent afgemeld: uw account is op inactief gezet.</translation>
    </message>
    <message>
        <source>You were logged out: your account has expired.</source>
        <translation>U bent afgemeld: uw account is verlopen.</translation>
    </message>
    <message>
        <source>%1 holds files that no backup writes: %2. Nothing was restored.</source>
        <translation>%1 bevat bestanden die geen back-up schrijft: %2. Er is niets hersteld.</translation>
    </message>
    <message>
        <source>%1 holds no check file &quot;check.txt&quot;: it is no backup. Nothing was restored.</source>
        <translation>%1 bevat geen controlebestand &quot;check.txt&quot;: het is geen back-up. Er is niets hersteld.</translation>
    </message>
    <message>
        <source>The files of %1 hold more than a user folder can: nothing was restored.</source>
        <translation>De bestanden van %1 bevatten meer dan een gebruikersmap kan bevatten: er is niets hersteld.</translation>
    </message>
    <message>
        <source>The files of %1 do not match its check file &quot;check.txt&quot;: the backup is damaged or was changed. Nothing was restored.</source>
        <translation>De bestanden van %1 komen niet overeen met het controlebestand &quot;check.txt&quot;: de back-up is beschadigd of gewijzigd. Er is niets hersteld.</translation>
    </message>
    <message>
        <source>%1 is in use by another window and was not replaced: nothing was restored.</source>
        <translation>%1 wordt door een ander venster gebruikt en is niet vervangen: er is niets hersteld.</translation>
    </message>
    <message>
        <source>Failed logins cannot be counted in %1: they are counted in %2 on this computer.</source>
        <translation>Mislukte aanmeldingen kunnen niet in %1 worden geteld: ze worden in %2 op deze computer geteld.</translation>
    </message>
    <message>
        <source>Failed attempts are being counted by another window, program or account (%1): this attempt was not checked. Try again in a moment.</source>
        <translation>Mislukte pogingen worden geteld door een ander venster, programma of account (%1): deze poging is niet gecontroleerd. Probeer het zo dadelijk opnieuw.</translation>
    </message>
    <message>
        <source>This attempt was not checked: %1</source>
        <translation>Deze poging is niet gecontroleerd: %1</translation>
    </message>
    <message>
        <source>The user folder %1 was moved or replaced while it was restored: nothing was restored.</source>
        <translation>De gebruikersmap %1 is tijdens het herstellen verplaatst of vervangen: er is niets hersteld.</translation>
    </message>
    <message>
        <source>The user folder %1 cannot be opened (%2): nothing was restored.</source>
        <translation>De gebruikersmap %1 kan niet worden geopend (%2): er is niets hersteld.</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2): nothing was restored.</source>
        <translation>%1 kan niet worden gelezen (%2): er is niets hersteld.</translation>
    </message>
    <message>
        <source>%1 changed while it was restored: nothing was restored.</source>
        <translation>%1 is tijdens het herstellen gewijzigd: er is niets hersteld.</translation>
    </message>
    <message>
        <source>administrator</source>
        <translation>beheerder</translation>
    </message>
    <message>
        <source>viewer</source>
        <translation>bekijken</translation>
    </message>
    <message>
        <source>download</source>
        <translation>downloaden</translation>
    </message>
    <message>
        <source>configure</source>
        <translation>configureren</translation>
    </message>
    <message>
        <source>no rights</source>
        <translation>geen rechten</translation>
    </message>
    <message>
        <source>removed</source>
        <translation>verwijderd</translation>
    </message>
    <message>
        <source>active</source>
        <translation>actief</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>inactief</translation>
    </message>
    <message>
        <source>account added: %1 (%2)</source>
        <translation>account toegevoegd: %1 (%2)</translation>
    </message>
    <message>
        <source>account removed: %1</source>
        <translation>account verwijderd: %1</translation>
    </message>
    <message>
        <source>rights %1 -&gt; %2</source>
        <translation>rechten %1 -&gt; %2</translation>
    </message>
    <message>
        <source>password replaced</source>
        <translation>wachtwoord vervangen</translation>
    </message>
    <message>
        <source>previous password replaced</source>
        <translation>vorig wachtwoord vervangen</translation>
    </message>
    <message>
        <source>account changed: %1 (%2)</source>
        <translation>account gewijzigd: %1 (%2)</translation>
    </message>
    <message>
        <source>no account changed</source>
        <translation>geen account gewijzigd</translation>
    </message>
    <message>
        <source>%1 more up to &quot;%2&quot;</source>
        <translation>%1 meer tot &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 holds no active administrator who could log in: nothing was restored.</source>
        <translation>%1 bevat geen actieve beheerder die kan aanmelden: er is niets hersteld.</translation>
    </message>
    <message>
        <source>Day restored from the backup folder %1: the entries after this one are its copy there</source>
        <translation>Dag hersteld uit de back-upmap %1: de items na dit item zijn de kopie daar</translation>
    </message>
    <message>
        <source>Entries restored from the backup folder %1: the entries after this one are from its copy there</source>
        <translation>Items hersteld uit de back-upmap %1: de items na dit item komen uit de kopie daar</translation>
    </message>
    <message>
        <source>%1 extended from its copy (%2 bytes, SHA-256 %3) by %4 entries, after an entry that says they were restored: %5</source>
        <translation>%1 aangevuld uit de kopie (%2 bytes, SHA-256 %3) met %4 items, na een item dat zegt dat ze hersteld zijn: %5</translation>
    </message>
    <message>
        <source>Restore from %1 begins (part %2 of %3): %4</source>
        <translation>Herstel uit %1 begint (deel %2 van %3): %4</translation>
    </message>
    <message>
        <source>Restore from %1 (part %2 of %3): %4</source>
        <translation>Herstel uit %1 (deel %2 van %3): %4</translation>
    </message>
    <message>
        <source>Restore from %1: the program ended after its files were put in place, before this was written: they stayed in place, as its entry of intent names them</source>
        <translation>Herstel uit %1: het programma eindigde nadat de bestanden geplaatst waren en voordat dit geschreven werd: ze bleven op hun plaats, zoals het item van het voornemen ze noemt</translation>
    </message>
    <message>
        <source>the users file it replaces could not be read</source>
        <translation>het gebruikersbestand dat het vervangt kon niet worden gelezen</translation>
    </message>
    <message>
        <source>%1 created: %2 bytes, %3 accounts, SHA-256 %4; %5</source>
        <translation>%1 aangemaakt: %2 bytes, %3 accounts, SHA-256 %4; %5</translation>
    </message>
    <message>
        <source>%1 replaced: %2 bytes, %3 accounts, SHA-256 %4; %5</source>
        <translation>%1 vervangen: %2 bytes, %3 accounts, SHA-256 %4; %5</translation>
    </message>
    <message>
        <source>%1 kept as it is: it holds more than its copy (%2 bytes more)</source>
        <translation>%1 ongewijzigd behouden: bevat meer dan de kopie (%2 bytes meer)</translation>
    </message>
    <message>
        <source>%1 kept as it is: it differs from its copy from byte %2 on (it holds %3 bytes, its copy %4)</source>
        <translation>%1 ongewijzigd behouden: wijkt vanaf byte %2 af van de kopie (bevat %3 bytes, de kopie %4)</translation>
    </message>
    <message>
        <source>%1 would add to %2, which does not end with a whole entry: nothing was restored.</source>
        <translation>%1 zou toevoegen aan %2, dat niet eindigt met een volledig item: er is niets hersteld.</translation>
    </message>
    <message>
        <source>%1 holds what no entry of the program holds, %2: nothing was restored.</source>
        <translation>%1 bevat wat geen item van het programma bevat, %2: er is niets hersteld.</translation>
    </message>
    <message>
        <source>%1 created from its copy (%2 bytes, %3 entries, SHA-256 %4), after a first entry that says it was restored: %5</source>
        <translation>%1 aangemaakt uit de kopie (%2 bytes, %3 items, SHA-256 %4), na een eerste item dat zegt dat het is hersteld: %5</translation>
    </message>
    <message>
        <source>%1 replaced by its copy of the same bytes (%2 bytes, SHA-256 %3)</source>
        <translation>%1 vervangen door de kopie met dezelfde bytes (%2 bytes, SHA-256 %3)</translation>
    </message>
    <message>
        <source>Restore from %1 begins: %2</source>
        <translation>Herstel uit %1 begint: %2</translation>
    </message>
    <message>
        <source>The restore from %1 would change more than one entry of the audit trail can name: restore it in parts. Nothing was restored.</source>
        <translation>Het herstel uit %1 zou meer wijzigen dan één item van het audittrail kan noemen: herstel het in delen. Er is niets hersteld.</translation>
    </message>
    <message>
        <source>The restore&apos;s entry in the audit trail could not be kept on disk: nothing was restored.</source>
        <translation>Het item van het herstel in het audittrail kon niet op schijf worden bewaard: er is niets hersteld.</translation>
    </message>
    <message>
        <source>Restore from %1 failed: %2</source>
        <translation>Herstel uit %1 mislukt: %2</translation>
    </message>
    <message>
        <source>Restore cut off by the end of the program: what it had put in place was put back (a day that took entries since keeps them)</source>
        <translation>Herstel afgebroken door het einde van het programma: wat het had geplaatst is teruggezet (een dag die sindsdien items kreeg, behoudt die)</translation>
    </message>
    <message>
        <source>Restore from %1: %2</source>
        <translation>Herstel uit %1: %2</translation>
    </message>
    <message>
        <source>nothing was restored</source>
        <translation>er is niets hersteld</translation>
    </message>
    <message>
        <source>Restore from %1 refused: %2</source>
        <translation>Herstel uit %1 geweigerd: %2</translation>
    </message>
    <message>
        <source>%1 audit entries could not be kept between %2 and %3</source>
        <translation>%1 audittrail-regels konden tussen %2 en %3 niet worden bewaard</translation>
    </message>
    <message>
        <source>it ends before its last record</source>
        <translation>het eindigt vóór zijn laatste record</translation>
    </message>
    <message>
        <source>%1 bytes follow its last record</source>
        <translation>er volgen %1 bytes na zijn laatste record</translation>
    </message>
    <message>
        <source>the user name %1 is held by two accounts</source>
        <translation>de gebruikersnaam %1 hoort bij twee accounts</translation>
    </message>
    <message>
        <source>the name %1 of the user %2 holds a character that does not show (%3)</source>
        <translation>de naam %1 van de gebruiker %2 bevat een teken dat niet zichtbaar is (%3)</translation>
    </message>
    <message>
        <source>the name %1 of the user %2 reads as the name %3 of the user %4</source>
        <translation>de naam %1 van de gebruiker %2 leest als de naam %3 van de gebruiker %4</translation>
    </message>
    <message>
        <source>the name %1 of the user %2 was given to the user %3 before</source>
        <translation>de naam %1 van de gebruiker %2 werd eerder aan de gebruiker %3 gegeven</translation>
    </message>
    <message>
        <source>no active user has the administrator&apos;s right</source>
        <translation>geen actieve gebruiker heeft het beheerdersrecht</translation>
    </message>
    <message>
        <source>It is refused: %1.</source>
        <translation>Het wordt geweigerd: %1.</translation>
    </message>
    <message>
        <source>%1 is refused as a users file, %2: nothing was restored.</source>
        <translation>%1 wordt als gebruikersbestand geweigerd, %2: er is niets hersteld.</translation>
    </message>
    <message>
        <source>%1 is named like a restore&apos;s folder of the program, but nothing in it shows the program made it: it was left as it is, with all it holds</source>
        <translation>%1 heeft de naam van een herstelmap van het programma, maar niets erin toont dat het programma hem heeft gemaakt: hij is gelaten zoals hij is, met alles wat hij bevat</translation>
    </message>
    <message>
        <source>(part %1 of %2) </source>
        <translation>(deel %1 van %2) </translation>
    </message>
    <message>
        <source>record %1 (no user name)</source>
        <translation>record %1 (zonder gebruikersnaam)</translation>
    </message>
    <message>
        <source>the user %1</source>
        <translation>gebruiker %1</translation>
    </message>
    <message>
        <source>the account expiry of %1 has the time zone kind byte 0x%2, which this program does not write</source>
        <translation>de vervaldatum van het account van %1 heeft de tijdsaanduidingsbyte 0x%2, die dit programma niet schrijft</translation>
    </message>
    <message>
        <source>the account expiry of %1 holds no date and time this program writes (bytes %2)</source>
        <translation>de vervaldatum van het account van %1 bevat geen datum en tijd zoals dit programma ze schrijft (bytes %2)</translation>
    </message>
    <message>
        <source>a password</source>
        <translation>een wachtwoord</translation>
    </message>
    <message>
        <source>an employee number</source>
        <translation>een personeelsnummer</translation>
    </message>
    <message>
        <source>rights</source>
        <translation>rechten</translation>
    </message>
    <message>
        <source>an active account</source>
        <translation>een actief account</translation>
    </message>
    <message>
        <source>%1 bears the name of a record not named yet, which this program never writes</source>
        <translation>%1 draagt de naam van een nog niet benoemd record, die dit programma nooit schrijft</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>en nog %1</translation>
    </message>
    <message>
        <source>record %1 of the file has no user name yet holds %2</source>
        <translation>record %1 van het bestand heeft geen gebruikersnaam maar bevat %2</translation>
    </message>
    <message>
        <source>it holds records of accounts, not names given up alone</source>
        <translation>het bevat records van accounts, niet alleen opgegeven namen</translation>
    </message>
    <message>
        <source>The history of names %1 cannot be written: %2</source>
        <translation>De geschiedenis van namen %1 kan niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>it is refused</source>
        <translation>het wordt geweigerd</translation>
    </message>
    <message>
        <source>%1 is refused as a history of names, %2: nothing was restored.</source>
        <translation>%1 wordt als geschiedenis van namen geweigerd, %2: er is niets hersteld.</translation>
    </message>
    <message>
        <source>%1 holds a history of names without its users file: it is no backup. Nothing was restored.</source>
        <translation>%1 bevat een geschiedenis van namen zonder het bijbehorende gebruikersbestand: het is geen back-up. Er is niets hersteld.</translation>
    </message>
    <message>
        <source>%1 keeps %2 given-up names of the user folder beside those of its copy</source>
        <translation>%1 behoudt %2 opgegeven namen van de gebruikersmap naast die van de kopie</translation>
    </message>
    <message>
        <source>%1 written with the users file: %2 given-up names</source>
        <translation>%1 geschreven met het gebruikersbestand: %2 opgegeven namen</translation>
    </message>
    <message>
        <source>%1 holds accounts that break the rules of this version, said to the administrator at each login: %2</source>
        <translation>%1 bevat accounts die de regels van deze versie overtreden, bij elke aanmelding aan de beheerder gemeld: %2</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>%1 meer</translation>
    </message>
    <message>
        <source>An administrator can change that on the User / Admin tab.</source>
        <translation>Een beheerder kan dat wijzigen op het tabblad Gebruiker / Beheer.</translation>
    </message>
    <message>
        <source>No administrator can log in with the users file now: end the program; its next start says how to put a backup&apos;s users file in place.</source>
        <translation>Met het gebruikersbestand kan nu geen beheerder zich aanmelden: sluit het programma; bij de volgende start staat erbij hoe het gebruikersbestand van een back-up terug te zetten.</translation>
    </message>
    <message>
        <source>The account %1 expired at %2.</source>
        <translation>Het account %1 is verlopen op %2.</translation>
    </message>
    <message>
        <source>The account %1 is inactive.</source>
        <translation>Het account %1 is inactief.</translation>
    </message>
    <message>
        <source>account expiry %1 -&gt; %2</source>
        <translation>accountverloop %1 -&gt; %2</translation>
    </message>
    <message>
        <source>employee number %1 -&gt; %2</source>
        <translation>personeelsnummer %1 -&gt; %2</translation>
    </message>
    <message>
        <source>first name %1 -&gt; %2</source>
        <translation>voornaam %1 -&gt; %2</translation>
    </message>
    <message>
        <source>its names kept given up: %1</source>
        <translation>zijn namen blijven opgegeven: %1</translation>
    </message>
    <message>
        <source>last name %1 -&gt; %2</source>
        <translation>achternaam %1 -&gt; %2</translation>
    </message>
    <message>
        <source>no active administrator would be left</source>
        <translation>er zou geen actieve beheerder overblijven</translation>
    </message>
    <message>
        <source>no administrator can log in with it (%1)</source>
        <translation>geen beheerder kan zich ermee aanmelden (%1)</translation>
    </message>
    <message>
        <source>no administrator could log in after %1, while the user %2 can until %3</source>
        <translation>na %1 zou geen beheerder zich kunnen aanmelden, terwijl de gebruiker %2 dat kan tot %3</translation>
    </message>
    <message>
        <source>password renewal %1 -&gt; %2</source>
        <translation>wachtwoordvernieuwing %1 -&gt; %2</translation>
    </message>
    <message>
        <source>the administrator %1 expired at %2</source>
        <translation>de beheerder %1 is verlopen op %2</translation>
    </message>
    <message>
        <source>the administrator %1 has no account expiry</source>
        <translation>de beheerder %1 heeft geen accountverloop</translation>
    </message>
    <message>
        <source>the administrator %1 has no password the login can check</source>
        <translation>de beheerder %1 heeft geen wachtwoord dat de aanmelding kan controleren</translation>
    </message>
    <message>
        <source>the administrator %1 is inactive</source>
        <translation>de beheerder %1 is inactief</translation>
    </message>
    <message>
        <source>the users file would hold %1 records, more than the %2 it can hold</source>
        <translation>het gebruikersbestand zou %1 records bevatten, meer dan de %2 die het kan bevatten</translation>
    </message>
    <message>
        <source>unlocked by %1 -&gt; %2</source>
        <translation>ontgrendeld door %1 -&gt; %2</translation>
    </message>
    <message>
        <source>There is no users file %1, and it cannot be made there: nobody can log in until it can.</source>
        <translation>Er is geen gebruikersbestand %1 en het kan daar niet worden gemaakt: niemand kan zich aanmelden tot dat kan.</translation>
    </message>
</context>
<context>
    <name>CUserAdminNewPass</name>
    <message>
        <source>User Admin New Password.
Enter old password and two times the new one.</source>
        <translation>Nieuw wachtwoord gebruikersbeheer.
Voer het oude wachtwoord in en twee keer het nieuwe.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Oud wachtwoord:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nieuw wachtwoord:</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>Het wachtwoord moet minstens 6 tekens hebben, waaronder minstens 1 cijfer en 1 hoofdletter.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The new password needs at least 6 characters, a digit and a capital letter.</source>
        <translation>Het nieuwe wachtwoord heeft minstens 6 tekens nodig, met een cijfer en een hoofdletter.</translation>
    </message>
    <message>
        <source>The old password is wrong.</source>
        <translation>Het oude wachtwoord is onjuist.</translation>
    </message>
    <message>
        <source>User Admin New Password.
There is no old password yet: type the new one two times.</source>
        <translation>Nieuw wachtwoord gebruikersbeheer.
Er is nog geen oud wachtwoord: typ het nieuwe twee keer.</translation>
    </message>
</context>
<context>
    <name>CUserAdminPass</name>
    <message>
        <source>User Admin Login</source>
        <translation>Aanmelden gebruikersbeheer</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Gebruikersnaam</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Wachtwoord:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Next attempt possible in %1 s.</source>
        <translation>Volgende poging mogelijk over %1 s.</translation>
    </message>
    <message>
        <source>Your attempt is checked then.</source>
        <translation>Uw poging wordt dan gecontroleerd.</translation>
    </message>
</context>
<context>
    <name>CkPod</name>
    <message>
        <source>New kPod file...</source>
        <translation>Nieuw kPod-bestand...</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Gebruikt geheugen:</translation>
    </message>
    <message>
        <source>No logger data file to upgrade.</source>
        <translation>Geen gegevensbestand van een datalogger om bij te werken.</translation>
    </message>
    <message>
        <source>The connected logger is not a box logger.</source>
        <translation>De aangesloten datalogger is geen boxlogger.</translation>
    </message>
    <message>
        <source>The logger has no command file %1.</source>
        <translation>De datalogger heeft geen opdrachtbestand %1.</translation>
    </message>
    <message>
        <source>Cannot send the firmware update command to the logger.</source>
        <translation>De opdracht voor de firmware-update kan niet naar de datalogger worden gestuurd.</translation>
    </message>
    <message>
        <source>Writing the firmware to the logger failed: %1</source>
        <translation>Het schrijven van de firmware naar de datalogger is mislukt: %1</translation>
    </message>
    <message>
        <source>Cannot send the firmware install commands to the logger.</source>
        <translation>De installatieopdrachten voor de firmware kunnen niet naar de datalogger worden gestuurd.</translation>
    </message>
</context>
<context>
    <name>Cv7Lcd</name>
    <message>
        <source>New file...</source>
        <translation>Nieuw bestand...</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Int. temp.</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Gebruikt geheugen:</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configureren</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Geen ritten meer beschikbaar.</translation>
    </message>
    <message>
        <source>%1 holds no firmware image for hardware version %2.</source>
        <translation>%1 bevat geen firmware-image voor hardwareversie %2.</translation>
    </message>
    <message>
        <source>No logger data file to upgrade.</source>
        <translation>Geen gegevensbestand van een datalogger om bij te werken.</translation>
    </message>
    <message>
        <source>The connected logger is not a single-sensor LCD logger.</source>
        <translation>De aangesloten datalogger is geen LCD-datalogger met één sensor.</translation>
    </message>
    <message>
        <source>Firmware for hardware version %1 does not fit this logger (hardware version %2).</source>
        <translation>Firmware voor hardwareversie %1 past niet bij deze datalogger (hardwareversie %2).</translation>
    </message>
    <message>
        <source>The logger data file %1 has no firmware file beside it.</source>
        <translation>Naast het gegevensbestand %1 van de datalogger staat geen firmwarebestand.</translation>
    </message>
    <message>
        <source>Cannot send the firmware update command to the logger.</source>
        <translation>De opdracht voor de firmware-update kan niet naar de datalogger worden gestuurd.</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <comment>maximum duration beside the sampling rate</comment>
        <translation>yyyy&apos;d&apos; hh&apos;u&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
</context>
<context>
    <name>Cv7LcdMu</name>
    <message>
        <source>Logger&apos;s content for Humidity:</source>
        <translation>Inhoud van de logger voor vochtigheid:</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Temperature:</source>
        <translation>Inhoud van de logger voor temperatuur:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Samenvatting / Statistieken</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Aangemaakt op:</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Nieuw bestand...</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Ext. temp.</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Int. temp.</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Gebruikt geheugen:</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Geen ritten meer beschikbaar.</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configureren</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Batterij laag</translation>
    </message>
    <message>
        <source>%1 holds no firmware image for hardware version %2.</source>
        <translation>%1 bevat geen firmware-image voor hardwareversie %2.</translation>
    </message>
    <message>
        <source>No logger data file to upgrade.</source>
        <translation>Geen gegevensbestand van een datalogger om bij te werken.</translation>
    </message>
    <message>
        <source>The connected logger is not a multi-sensor LCD logger.</source>
        <translation>De aangesloten datalogger is geen LCD-datalogger met meerdere sensoren.</translation>
    </message>
    <message>
        <source>Firmware for hardware version %1 does not fit this logger (hardware version %2).</source>
        <translation>Firmware voor hardwareversie %1 past niet bij deze datalogger (hardwareversie %2).</translation>
    </message>
    <message>
        <source>The logger data file %1 has no firmware file beside it.</source>
        <translation>Naast het gegevensbestand %1 van de datalogger staat geen firmwarebestand.</translation>
    </message>
    <message>
        <source>Cannot send the firmware update command to the logger.</source>
        <translation>De opdracht voor de firmware-update kan niet naar de datalogger worden gestuurd.</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batterij:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Totaal metingen:</translation>
    </message>
    <message>
        <source>EH:</source>
        <translation>EH:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>H:</translation>
    </message>
    <message>
        <source>L:</source>
        <translation>L:</translation>
    </message>
    <message>
        <source>EL:</source>
        <translation>EL:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Ritnummer:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Ritten resterend:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Maximumtemperatuur:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Minimumtemperatuur:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Ritduur:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Gem. temperatuur:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Tijd binnen grenzen:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Gem. kinet. temp.:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Starttijd:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Actieve bladwijzers:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Stoptijd:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Gestart door:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Gestopt door:</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Max. vochtigheid:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Min. vochtigheid:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Gem. vochtigheid:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Sensorserienr.:</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <comment>maximum duration beside the sampling rate</comment>
        <translation>yyyy&apos;d&apos; hh&apos;u&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
</context>
<context>
    <name>Cv7Mu</name>
    <message>
        <source>Logger&apos;s content for Humidity:</source>
        <translation>Inhoud van de logger voor vochtigheid:</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Temperature:</source>
        <translation>Inhoud van de logger voor temperatuur:</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Ambient:</source>
        <translation>Inhoud van de logger voor omgeving:</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Nieuw bestand...</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Ext. temp.</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Int. temp.</translation>
    </message>
    <message>
        <source>Ambient Temp.</source>
        <translation>Omgevingstemp.</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Gebruikt geheugen:</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Geen ritten meer beschikbaar.</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configureren</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Batterij laag</translation>
    </message>
    <message>
        <source>%1 holds no firmware image for hardware version %2.</source>
        <translation>%1 bevat geen firmware-image voor hardwareversie %2.</translation>
    </message>
    <message>
        <source>No logger data file to upgrade.</source>
        <translation>Geen gegevensbestand van een datalogger om bij te werken.</translation>
    </message>
    <message>
        <source>The connected logger is not a multi-use logger.</source>
        <translation>De aangesloten datalogger is geen datalogger voor meervoudig gebruik.</translation>
    </message>
    <message>
        <source>Firmware for hardware version %1 does not fit this logger (hardware version %2).</source>
        <translation>Firmware voor hardwareversie %1 past niet bij deze datalogger (hardwareversie %2).</translation>
    </message>
    <message>
        <source>The logger data file %1 has no firmware file beside it.</source>
        <translation>Naast het gegevensbestand %1 van de datalogger staat geen firmwarebestand.</translation>
    </message>
    <message>
        <source>The logger has no firmware file %1.</source>
        <translation>De datalogger heeft geen firmwarebestand %1.</translation>
    </message>
    <message>
        <source>Cannot send the firmware update command to the logger.</source>
        <translation>De opdracht voor de firmware-update kan niet naar de datalogger worden gestuurd.</translation>
    </message>
    <message>
        <source>Writing the firmware to the logger failed: %1</source>
        <translation>Het schrijven van de firmware naar de datalogger is mislukt: %1</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Totaal metingen:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batterij:</translation>
    </message>
    <message>
        <source>EH:</source>
        <translation>EH:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>H:</translation>
    </message>
    <message>
        <source>L:</source>
        <translation>L:</translation>
    </message>
    <message>
        <source>EL:</source>
        <translation>EL:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Ritnummer:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Ritten resterend:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Maximumtemperatuur:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Minimumtemperatuur:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Gem. temperatuur:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Gem. kinet. temp.:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Actieve bladwijzers:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Ritduur:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Tijd binnen grenzen:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Starttijd:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Stoptijd:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Gestart door:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Gestopt door:</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Aangemaakt op:</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Max. vochtigheid:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Min. vochtigheid:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Gem. vochtigheid:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Samenvatting / Statistieken</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <comment>maximum duration beside the sampling rate</comment>
        <translation>yyyy&apos;d&apos; hh&apos;u&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
</context>
<context>
    <name>DesktopOpen</name>
    <message>
        <source>No program of this computer could open this file:</source>
        <translation>Geen programma op deze computer kon dit bestand openen:</translation>
    </message>
    <message>
        <source>No web browser of this computer could open this address:</source>
        <translation>Geen webbrowser op deze computer kon dit adres openen:</translation>
    </message>
</context>
<context>
    <name>FirmwareTransfer</name>
    <message>
        <source>Writing firmware piece %1 of %2 to the logger failed: %3</source>
        <translation>Het schrijven van firmwaredeel %1 van %2 naar de datalogger is mislukt: %3</translation>
    </message>
    <message>
        <source>Cannot write the temporary firmware file: %1</source>
        <translation>Het tijdelijke firmwarebestand kan niet worden geschreven: %1</translation>
    </message>
    <message>
        <source>Copying the firmware to the logger failed: %1</source>
        <translation>Het kopiëren van de firmware naar de datalogger is mislukt: %1</translation>
    </message>
    <message>
        <source>The firmware cannot be written to the logger: %1</source>
        <translation>De firmware kan niet naar de logger worden geschreven: %1</translation>
    </message>
</context>
<context>
    <name>GroupTrust</name>
    <message>
        <source>every account (its mode lets others write)</source>
        <translation>elk account (de rechten laten anderen schrijven)</translation>
    </message>
    <message>
        <source>its owner %1, who is not in the group %2</source>
        <translation>de eigenaar %1, die niet in de groep %2 zit</translation>
    </message>
    <message>
        <source>the accounts of its group %1</source>
        <translation>de accounts van de groep %1 ervan</translation>
    </message>
    <message>
        <source>the account %1 (an ACL entry)</source>
        <translation>het account %1 (een ACL-regel)</translation>
    </message>
    <message>
        <source>the accounts of the group %1 (an ACL entry)</source>
        <translation>de accounts van de groep %1 (een ACL-regel)</translation>
    </message>
    <message>
        <source>the account %1 (a default ACL entry, for every file made in it)</source>
        <translation>het account %1 (een standaard-ACL-regel, voor elk bestand dat erin wordt gemaakt)</translation>
    </message>
    <message>
        <source>the accounts of the group %1 (a default ACL entry, for every file made in it)</source>
        <translation>de accounts van de groep %1 (een standaard-ACL-regel, voor elk bestand dat erin wordt gemaakt)</translation>
    </message>
    <message>
        <source>the accounts of the group %1, which the files the program makes there would take (the folder is not set-group-id)</source>
        <translation>de accounts van de groep %1, die de bestanden zouden krijgen die het programma daar maakt (de map is niet set-group-id)</translation>
    </message>
    <message>
        <source>whoever could have put %1 there, on the way to it</source>
        <translation>wie %1 daar, op de weg ernaartoe, had kunnen neerzetten</translation>
    </message>
    <message>
        <source>whoever its ACL lets write (it could not be read: you may not open it)</source>
        <translation>wie de ACL ervan ook laat schrijven (die kon niet worden gelezen: u mag het niet openen)</translation>
    </message>
    <message>
        <source>It is on a network share (CIFS), whose owners and modes come from how it is mounted: mount it with the options gid=%1,file_mode=0660,dir_mode=0770 and uid= an account of that group, or set another Remote path.</source>
        <translation>Hij staat op een netwerkshare (CIFS), waarvan de eigenaars en rechten uit de koppeling komen: koppel hem met de opties gid=%1,file_mode=0660,dir_mode=0770 en uid= een account van die groep, of stel een ander extern pad in.</translation>
    </message>
    <message>
        <source>It is on an NFS export, whose owners come from the server: where the export squashes every owner (all_squash), every file is that one account&apos;s; export it without all_squash (root_squash keeps each account&apos;s own files).</source>
        <translation>Hij staat op een NFS-export, waarvan de eigenaars van de server komen: waar de export elke eigenaar samenvoegt (all_squash), is elk bestand van dat ene account; exporteer hem zonder all_squash (root_squash houdt de eigen bestanden van elk account).</translation>
    </message>
    <message>
        <source>group ID %1</source>
        <translation>groeps-ID %1</translation>
    </message>
    <message>
        <source>The user folder %1 can be written by accounts outside its group %2: %3. The program keeps nothing of its own there.</source>
        <translation>In de gebruikersmap %1 kunnen accounts buiten de groep %2 schrijven: %3. Het programma bewaart daar niets van zichzelf.</translation>
    </message>
    <message>
        <source>Set another Remote path, one reached only through folders of root and of the group&apos;s accounts.</source>
        <translation>Stel een ander extern pad in, dat alleen via mappen van root en van de accounts van de groep loopt.</translation>
    </message>
    <message>
        <source>Close it to them (%1), or set another Remote path.</source>
        <translation>Sluit hem voor hen af (%1), of stel een ander extern pad in.</translation>
    </message>
    <message>
        <source>%1 belongs to %2, and accounts outside the group %3 of its folder can write it: %4. It was neither read nor written.</source>
        <translation>%1 is van %2, en accounts buiten de groep %3 van de map kunnen erin schrijven: %4. Het is gelezen noch geschreven.</translation>
    </message>
    <message>
        <source>See what it holds; then close it to them or remove it (%1).</source>
        <translation>Bekijk wat het bevat; sluit het daarna voor hen af of verwijder het (%1).</translation>
    </message>
</context>
<context>
    <name>InputFile</name>
    <message>
        <source>%1 is no plain file (a folder, a device or a pipe): it was not read.</source>
        <translation>%1 is geen gewoon bestand (een map, een apparaat of een pipe): het is niet gelezen.</translation>
    </message>
    <message>
        <source>%1 is larger than a file of its kind can be: it was not read.</source>
        <translation>%1 is groter dan een bestand van deze soort kan zijn: het is niet gelezen.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>%1 was not read: the way to it passes %2, a link of another account in a folder that belongs neither to you nor to that account, which was not followed.</source>
        <translation>%1 is niet gelezen: de weg ernaartoe loopt via %2, een koppeling van een ander account in een map die niet van u en niet van dat account is, die niet is gevolgd.</translation>
    </message>
    <message>
        <source>%1 was not read: the way to it passes %2, a link of another account in a folder that others can write, which was not followed.</source>
        <translation>%1 is niet gelezen: de weg ernaartoe loopt via %2, een koppeling van een ander account in een map waarin anderen kunnen schrijven, die niet is gevolgd.</translation>
    </message>
    <message>
        <source>%1 was not read: the way to it passes %2, a link of another account reached through %3, which someone other than you or root could have put there; the link was not followed.</source>
        <translation>%1 is niet gelezen: de weg ernaartoe loopt via %2, een koppeling van een ander account, bereikt via %3, dat iemand anders dan u of root daar kan hebben neergezet; de koppeling is niet gevolgd.</translation>
    </message>
    <message>
        <source>%1 was not read: the way to it passes %2, a link with a second name in a folder that others can write, which anyone who can write there could have given it; the link was not followed.</source>
        <translation>%1 is niet gelezen: de weg ernaartoe loopt via %2, een koppeling met een tweede naam in een map waarin anderen kunnen schrijven, die iedereen die daar kan schrijven haar kan hebben gegeven; de koppeling is niet gevolgd.</translation>
    </message>
    <message>
        <source>%1 became a link while it was opened (another program or account put it there): it was not read. Open it again.</source>
        <translation>%1 werd een koppeling terwijl het werd geopend (een ander programma of account heeft die daar neergezet): het is niet gelezen. Open het opnieuw.</translation>
    </message>
</context>
<context>
    <name>LoggerFiles</name>
    <message>
        <source>%1 cannot be written, so nothing on the logger was changed</source>
        <translation>%1 kan niet worden geschreven, dus er is niets op de logger gewijzigd</translation>
    </message>
    <message>
        <source>%1. Already changed on the logger: %2. The logger needs another Configure.</source>
        <translation>%1. Al gewijzigd op de logger: %2. De logger moet opnieuw worden geconfigureerd.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Nothing was merged: the temperature and humidity folders hold no recordings that pair up.</source>
        <translation>Er is niets samengevoegd: de temperatuur- en vochtigheidsmappen bevatten geen opnamen die een paar vormen.</translation>
    </message>
    <message>
        <source>The change was not stored.</source>
        <translation>De wijziging is niet opgeslagen.</translation>
    </message>
    <message>
        <source>The user %1 was changed elsewhere; the list is read again.</source>
        <translation>De gebruiker %1 is elders gewijzigd; de lijst wordt opnieuw gelezen.</translation>
    </message>
    <message>
        <source>The user folder %1 is a file, not a folder: users, passwords and the audit trail cannot be stored.</source>
        <translation>De gebruikersmap %1 is een bestand, geen map: gebruikers, wachtwoorden en de audittrail kunnen niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>The user folder %1 cannot be written: users, passwords and the audit trail cannot be stored.</source>
        <translation>Er kan niet in de gebruikersmap %1 worden geschreven: gebruikers, wachtwoorden en de audittrail kunnen niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>This home path is a file, not a folder: %1</source>
        <translation>Dit thuispad is een bestand, geen map: %1</translation>
    </message>
    <message>
        <source>Audit trail entries could not be written, nor kept to be written later: %1 entries are lost.</source>
        <translation>Items van de audittrail konden niet worden geschreven en ook niet voor later worden bewaard: %1 items gaan verloren.</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Hoofdvenster</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configureren</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Algemene instellingen</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation>Kalibratiecertificaat</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Kalibratie vervalt op:</translation>
    </message>
    <message>
        <source>Offset Hum.</source>
        <translation>Correctie vocht.</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Firmwareversie</translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation>Huidige rit</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Apparaatnaam</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation>Max. ritten (65535)</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Kwaliteitsrapport</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Omschrijving</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Kalibratiedatum:</translation>
    </message>
    <message>
        <source>Offset Temp.</source>
        <translation>Correctie temp.</translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation>Kalibratiedatums bijwerken</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profiel</translation>
    </message>
    <message>
        <source># Reset</source>
        <translation>Aantal resets</translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation>Configuratie / alarmen</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Int. temp.</translation>
    </message>
    <message>
        <source>Extra high</source>
        <translation>Extra hoog</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation>Extra laag</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Aaneengesl.</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation>Int. vocht.</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Ext. temp.</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>with delay</source>
        <translation>met vertraging</translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation>Alarmen handmatig resetten</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation>Stopknop actief</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation>Automatische starttijd</translation>
    </message>
    <message>
        <source>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation>Automatische stoptijd</translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation>Handmatige start met vertraging</translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation>Autom. start op temp.</translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation>LED op verzoek</translation>
    </message>
    <message>
        <source>LCD / PDF</source>
        <translation>LCD / PDF</translation>
    </message>
    <message>
        <source>LCD always on</source>
        <translation>LCD altijd aan</translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation>Handmatige herstart actief</translation>
    </message>
    <message>
        <source>Recording Duration</source>
        <translation>Registratieduur</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Doorlopend</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>Meetinterval</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Nauwkeurigheidsverklaring</translation>
    </message>
    <message>
        <source>TPX Enable</source>
        <translation>TPX inschakelen</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Grafiek</translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation>Tekst toevoegen / bewerken</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>Herbeoordeling</translation>
    </message>
    <message>
        <source>Save and Update Data</source>
        <translation>Opslaan en gegevens bijwerken</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm:ss</source>
        <translation>dd/MM/yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Gegevens</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Sjabloon</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>No Prompt</source>
        <translation>Zonder bevestiging</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Beheerder</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Gebruiker / beheerder</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Gebruikers</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Gebruikersnaam:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Voornaam:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Achternaam:</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>Het wachtwoord moet minstens 6 tekens hebben, waaronder minstens 1 cijfer en 1 hoofdletter.</translation>
    </message>
    <message>
        <source>Re-enter password:</source>
        <translation>Wachtwoord herhalen:</translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation>Personeelsnr.:(1-99)</translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation>Account verloopt:</translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Toegangsniveau:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Beheerder</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Lezer</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Downloaden</translation>
    </message>
    <message>
        <source>Active ?</source>
        <translation>Actief?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Pass. expires (days):</source>
        <translation>Wachtwoord verloopt (dagen):</translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>Na het verlopen van het wachtwoord kan het account worden gedeblokkeerd door:</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Gebruiker</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation>Bericht toevoegen aan audittrail</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation>Tijd tot afmelden (min)</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>Audittrail</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Productie</translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation>Batchproductie</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation>Productiepad</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>JPG opslaan</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>PDF van de datalogger opslaan</translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation>Datum en tijd controleren &lt;60s</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Maken</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Dubbele controle</translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation>Barcodelezer inschakelen</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Ophalen</translation>
    </message>
    <message>
        <source>vBatt</source>
        <translation>vBatt</translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>Sensor lezen (min./max., T/V)</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Apparaattype:</translation>
    </message>
    <message>
        <source>Check # Reset</source>
        <translation>Aantal resets controleren</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>CSV opslaan</translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation>Datalogger uitschakelen</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>TXT opslaan</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Genereren</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>Datalogger stoppen</translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation>Firmwareversie controleren</translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation>Kalibratie van server ophalen</translation>
    </message>
    <message>
        <source>Save VTD</source>
        <translation>VTD opslaan</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF opslaan</translation>
    </message>
    <message>
        <source>Nb. Rec. Min</source>
        <translation>Min. aantal metingen</translation>
    </message>
    <message>
        <source>Inc. Desc #</source>
        <translation>Omschr.-nr. ophogen</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Geschiedenis controleren</translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation>Kalibratie wissen</translation>
    </message>
    <message>
        <source>Cal. Position</source>
        <translation>Kal.-positie</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Rij:</translation>
    </message>
    <message>
        <source>Lvl:</source>
        <translation>Niv.:</translation>
    </message>
    <message>
        <source>Col:</source>
        <translation>Kol.:</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Firmware bijwerken</translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation>Datalogger configureren</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibratie</translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation>Justering actief</translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation>Kalibratiepunten (°C)</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>Wis</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Toepassen</translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation>Ophalen, toepassen en configureren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Calc.</source>
        <translation>Ber.</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source># Points:</source>
        <translation>Aantal punten:</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>MM/dd/yyyy</source>
        <translation>MM/dd/yyyy</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Vochtigheid</translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation>Kalibratie-informatie</translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation>PDF-rapport</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchr.</translation>
    </message>
    <message>
        <source>Sync Ref. and Logger traces</source>
        <translation>Referentie- en loggercurves synchroniseren</translation>
    </message>
    <message>
        <source>AL</source>
        <translation>NJ</translation>
    </message>
    <message>
        <source>As Left</source>
        <translation>Na justering</translation>
    </message>
    <message>
        <source>Start the Calibration process</source>
        <translation>Het kalibratieproces starten</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>VJ</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>Voor justering</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1e</translation>
    </message>
    <message>
        <source>First Calibration</source>
        <translation>Eerste kalibratie</translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation>V-ref.bestand:</translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation>PDF-pad:</translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation>T-ref.bestand:</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>xTD Path:</source>
        <translation>xTD-pad:</translation>
    </message>
    <message>
        <source>#Points:</source>
        <translation>Aantal punten:</translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation>Stabiliteit +/-(°C):</translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation>Nauwkeurigheid +/-(°C)</translation>
    </message>
    <message>
        <source>Hum. Tmin/tMax</source>
        <translation>Vocht. Tmin/Tmax</translation>
    </message>
    <message>
        <source>Def.</source>
        <translation>Std.</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Bereken</translation>
    </message>
    <message>
        <source>Adj</source>
        <translation>Justeer</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Autom.</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Klimaatkamer</translation>
    </message>
    <message>
        <source>Chamber Lookup Table</source>
        <translation>Opzoektabel klimaatkamer</translation>
    </message>
    <message>
        <source>Reference Location</source>
        <translation>Referentiepositie</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Correctie</translation>
    </message>
    <message>
        <source>RTD / PT100</source>
        <translation>RTD / PT100</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Reconnect the logger to refresh the data.</source>
        <translation>Sluit de datalogger opnieuw aan om de gegevens te vernieuwen.</translation>
    </message>
    <message>
        <source>Set the logger in Admin mode.</source>
        <translation>De datalogger in beheerdersmodus zetten.</translation>
    </message>
    <message>
        <source>Set the logger in User mode.</source>
        <translation>De datalogger in gebruikersmodus zetten.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Ref.</translation>
    </message>
    <message>
        <source>Cur.</source>
        <translation>Act.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Samenvoegen</translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation>Vochtpad:</translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation>Temp.-pad:</translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation>Eindpad:</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Foutopsporing</translation>
    </message>
    <message>
        <source>Statement from VTD</source>
        <translation>Verklaring uit VTD</translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation>Verklaring voor partij</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation>Verklaringen in batch</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>PDF maken</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>Serienr.:</translation>
    </message>
    <message>
        <source>Read CMD.TXT</source>
        <translation>CMD.TXT lezen</translation>
    </message>
    <message>
        <source>SyncTime</source>
        <translation>Tijd synchr.</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Get from Config.</source>
        <translation>Uit configuratie halen</translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation>CSV controleren</translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation>Verklaring maken</translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation>Hitterapport</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Alle bestanden opslaan</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Refresh VTD</source>
        <translation>VTD vernieuwen</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tonen</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>Op update controleren</translation>
    </message>
    <message>
        <source>Sync RTC</source>
        <translation>RTC synchr.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Datalogger</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation>Dataloggers / bestanden</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Serienr.</translation>
    </message>
    <message>
        <source>Recover Mode</source>
        <translation>Herstelmodus</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Reassess</source>
        <translation>Herbeoordelen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>H</source>
        <translation>V</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>ALARM</translation>
    </message>
    <message>
        <source>---</source>
        <translation>---</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save As...</source>
        <translation>Opslaan als...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Apparatenlijst</translation>
    </message>
    <message>
        <source>debug</source>
        <translation>foutopsporing</translation>
    </message>
    <message>
        <source>v7Lcd</source>
        <translation>v7Lcd</translation>
    </message>
    <message>
        <source>Create new v7Lcd file</source>
        <translation>Nieuw v7Lcd-bestand maken</translation>
    </message>
    <message>
        <source>q8</source>
        <translation>q8</translation>
    </message>
    <message>
        <source>Create new q8 file</source>
        <translation>Nieuw q8-bestand maken</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Sjabloon laden</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Voorkeuren...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Tekst opslaan</translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>Tekstbestand opslaan</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Excel opslaan</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>Excel-bestand opslaan</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>PDF-bestand opslaan</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Firmware</translation>
    </message>
    <message>
        <source>uKeg</source>
        <translation>uKeg</translation>
    </message>
    <message>
        <source>Close this file</source>
        <translation>Dit bestand sluiten</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Alle bestanden sluiten</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Gebruikershandleiding</translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation>Datalogger programmeren</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Kalibratierapport</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Kalibratiedatums ophalen</translation>
    </message>
    <message>
        <source>v7LcdMu</source>
        <translation>v7LcdMu</translation>
    </message>
    <message>
        <source>v7Mu</source>
        <translation>v7Mu</translation>
    </message>
    <message>
        <source>v7LcdMuH</source>
        <translation>v7LcdMuH</translation>
    </message>
    <message>
        <source>v7MuH</source>
        <translation>v7MuH</translation>
    </message>
    <message>
        <source>v7</source>
        <translation>v7</translation>
    </message>
    <message>
        <source>Create new v7 file</source>
        <translation>Nieuw v7-bestand maken</translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation>Alle kalibratiejusteringen aan</translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation>Alle kalibratiejusteringen uit</translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation>Alle als eerste kalibratie markeren</translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation>Eerste kalibratie bij alle opheffen</translation>
    </message>
    <message>
        <source>v7LcdMuE</source>
        <translation>v7LcdMuE</translation>
    </message>
    <message>
        <source>v7LcdMuEL</source>
        <translation>v7LcdMuEL</translation>
    </message>
    <message>
        <source>SolvanSu</source>
        <translation>SolvanSu</translation>
    </message>
    <message>
        <source>SolvanMu</source>
        <translation>SolvanMu</translation>
    </message>
    <message>
        <source>uKeg11</source>
        <translation>uKeg11</translation>
    </message>
    <message>
        <source>uKeg36</source>
        <translation>uKeg36</translation>
    </message>
    <message>
        <source>Get Calibration from Cloud</source>
        <translation>Kalibratie uit de cloud ophalen</translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation>Kalibratiebestand openen</translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation>Tabblad productie</translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation>Batch exporteren naar Excel</translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation>Batch exporteren naar tekst</translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation>Batch exporteren naar PDF</translation>
    </message>
    <message>
        <source>SolvanMuTH</source>
        <translation>SolvanMuTH</translation>
    </message>
    <message>
        <source>SolvanR</source>
        <translation>SolvanR</translation>
    </message>
    <message>
        <source>SolvanRTH</source>
        <translation>SolvanRTH</translation>
    </message>
    <message>
        <source>User / Admin Backup</source>
        <translation>Back-up gebruikers / beheerder</translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation>Herstel gebruikers / beheerder</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Afmelden</translation>
    </message>
    <message>
        <source>v7LcdMuC</source>
        <translation>v7LcdMuC</translation>
    </message>
    <message>
        <source>Set all As Found</source>
        <translation>Alle &quot;voor justering&quot; markeren</translation>
    </message>
    <message>
        <source>Reset all As Found</source>
        <translation>&quot;Voor justering&quot; bij alle opheffen</translation>
    </message>
    <message>
        <source>Set all As Left</source>
        <translation>Alle &quot;na justering&quot; markeren</translation>
    </message>
    <message>
        <source>Reset all As Left</source>
        <translation>&quot;Na justering&quot; bij alle opheffen</translation>
    </message>
    <message>
        <source>SolvanRE</source>
        <translation>SolvanRE</translation>
    </message>
    <message>
        <source>v7MuV5</source>
        <translation>v7MuV5</translation>
    </message>
    <message>
        <source>v7MuHV5</source>
        <translation>v7MuHV5</translation>
    </message>
    <message>
        <source>v7LcdMuC RTD</source>
        <translation>v7LcdMuC RTD</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Op updates controleren</translation>
    </message>
    <message>
        <source>Password in Admin mode has no limitation.</source>
        <translation>Het wachtwoord in beheerdersmodus heeft geen beperking.</translation>
    </message>
    <message>
        <source>The calibration due date from the server is no date: the logger was not configured.</source>
        <translation>De vervaldatum van de kalibratie van de server is geen datum: de datalogger is niet geconfigureerd.</translation>
    </message>
    <message>
        <source>Get Calibration Dates: </source>
        <translation>Kalibratiedatums ophalen: </translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>Kalibratiebestand van de server ophalen: </translation>
    </message>
    <message>
        <source>No calibration file can be asked for this serial number: %1</source>
        <translation>Voor dit serienummer kan geen kalibratiebestand worden opgevraagd: %1</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Datalogger</translation>
    </message>
    <message>
        <source>The calibration file from the server holds no sensor.</source>
        <translation>Het kalibratiebestand van de server bevat geen sensor.</translation>
    </message>
    <message>
        <source>The calibration file from the server is not for %1: refused.</source>
        <translation>Het kalibratiebestand van de server is niet voor %1: geweigerd.</translation>
    </message>
    <message>
        <source>The calibration file from the server could not be kept: %1</source>
        <translation>Het kalibratiebestand van de server kon niet worden bewaard: %1</translation>
    </message>
    <message>
        <source>The calibration file from the server is refused: a coefficient is not a number (%1).</source>
        <translation>Het kalibratiebestand van de server is geweigerd: een coëfficiënt is geen getal (%1).</translation>
    </message>
    <message>
        <source>The calibration file cannot be read: %1</source>
        <translation>Het kalibratiebestand kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation>%1 Kalibratiebestanden openen</translation>
    </message>
    <message>
        <source>The calibration file could not be saved: %1</source>
        <translation>Het kalibratiebestand kon niet worden opgeslagen: %1</translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>Nieuwe kalibratiecoëfficiënten worden bij de volgende configuratie naar de datalogger overgebracht.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>The calibration coefficients from the server were not set: the current recording is no box logger.</source>
        <translation>De kalibratiecoëfficiënten van de server zijn niet ingesteld: de huidige registratie is niet van een boxlogger.</translation>
    </message>
    <message>
        <source>The calibration coefficients from the server were not set: they are not for the sensor of %1.</source>
        <translation>De kalibratiecoëfficiënten van de server zijn niet ingesteld: ze zijn niet voor de sensor van %1.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>You are not allowed to configure loggers.</source>
        <translation>U mag geen dataloggers configureren.</translation>
    </message>
    <message>
        <source>Nothing was merged: set %1 first.</source>
        <translation>Er is niets samengevoegd: stel eerst %1 in.</translation>
    </message>
    <message>
        <source>Calibration not set: a coefficient is not a number the logger can hold (%1).</source>
        <translation>Kalibratie niet ingesteld: een coëfficiënt is geen getal dat de datalogger kan opslaan (%1).</translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation>Kalibratie naar de datalogger schrijven: </translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation>Kalibratie uit de datalogger wissen: </translation>
    </message>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>Let op: u hebt startopties gekozen die kunnen optreden na de automatische stoptijd, waarop de registratie eindigt.</translation>
    </message>
    <message>
        <source>The command could not be written to the logger: %1</source>
        <translation>De opdracht kon niet naar de datalogger worden geschreven: %1</translation>
    </message>
    <message>
        <source>The stop command was sent to the logger %1.</source>
        <translation>Het stopcommando is naar de logger %1 gestuurd.</translation>
    </message>
    <message>
        <source>The start command was sent to the logger %1.</source>
        <translation>Het startcommando is naar de logger %1 gestuurd.</translation>
    </message>
    <message>
        <source>The logger %1 was not configured: %2</source>
        <translation>De datalogger %1 is niet geconfigureerd: %2</translation>
    </message>
    <message>
        <source>The alarm levels of %1 are out of order: %2 (%3) must be above %4 (%5). Nothing was written to the logger.</source>
        <translation>De alarmniveaus van %1 staan niet in de juiste volgorde: %2 (%3) moet boven %4 (%5) liggen. Er is niets naar de datalogger geschreven.</translation>
    </message>
    <message>
        <source>The recording of %1 was saved before its logger was configured: %2</source>
        <translation>De registratie van %1 is opgeslagen voordat de datalogger werd geconfigureerd: %2</translation>
    </message>
    <message>
        <source>The recording of %1 could not be saved in %2. The logger was not configured, so that its recording is not lost.</source>
        <translation>De registratie van %1 kon niet worden opgeslagen in %2. De datalogger is niet geconfigureerd, zodat zijn registratie niet verloren gaat.</translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation>De automatische starttijd is verstreken.</translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation>De automatische stoptijd is verstreken.</translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation>Datalogger configureren: </translation>
    </message>
    <message>
        <source>the recording has no driver</source>
        <translation>de registratie heeft geen driver</translation>
    </message>
    <message>
        <source>the logger PDF template could not be written</source>
        <translation>het PDF-sjabloon van de datalogger kon niet worden geschreven</translation>
    </message>
    <message>
        <source>the fields of the logger PDF template were not found</source>
        <translation>de velden van het PDF-sjabloon van de datalogger zijn niet gevonden</translation>
    </message>
    <message>
        <source>the clock command could not be written</source>
        <translation>de klokopdracht kon niet worden geschreven</translation>
    </message>
    <message>
        <source>the logger PDF could not be copied onto the volume</source>
        <translation>de PDF van de datalogger kon niet naar het volume worden gekopieerd</translation>
    </message>
    <message>
        <source>the data file header could not be written</source>
        <translation>de header van het gegevensbestand kon niet worden geschreven</translation>
    </message>
    <message>
        <source>the turn-off command could not be written</source>
        <translation>de uitschakelopdracht kon niet worden geschreven</translation>
    </message>
    <message>
        <source>a command could not be written to the logger</source>
        <translation>een opdracht kon niet naar de datalogger worden geschreven</translation>
    </message>
    <message>
        <source>The selected template doesn&apos;t match the curent device: </source>
        <translation>Het gekozen sjabloon past niet bij het huidige apparaat: </translation>
    </message>
    <message>
        <source>000d 00h00m00s</source>
        <translation>000d 00h00m00s</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Gebruikt geheugen:</translation>
    </message>
    <message>
        <source>Not written: </source>
        <translation>Niet geschreven: </translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation>Grafiek naar klembord kopiëren.</translation>
    </message>
    <message>
        <source>Please save the recording %1 on the computer first: its comment is kept in the recording file.</source>
        <translation>Sla de registratie %1 eerst op de computer op: het commentaar wordt in het registratiebestand bewaard.</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Opgeslagen:</translation>
    </message>
    <message>
        <source>The comment could not be written to %1</source>
        <translation>Het commentaar kon niet naar %1 worden geschreven</translation>
    </message>
    <message>
        <source>This program saved %1 anew since this recording was opened from it. Open the file again to change it.</source>
        <translation>Dit programma heeft %1 opnieuw opgeslagen sinds deze registratie eruit werd geopend. Open het bestand opnieuw om het te wijzigen.</translation>
    </message>
    <message>
        <source>The annotations could not be written to %1</source>
        <translation>De aantekeningen konden niet naar %1 worden geschreven</translation>
    </message>
    <message>
        <source>The annotations of %1 are kept with the recording until it is saved.</source>
        <translation>De aantekeningen van %1 blijven bij de registratie tot deze wordt opgeslagen.</translation>
    </message>
    <message>
        <source>The annotations of %1 were in no file: its recording was saved with them in %2.</source>
        <translation>De aantekeningen van %1 stonden in geen enkel bestand: de registratie is met ze opgeslagen in %2.</translation>
    </message>
    <message>
        <source>The annotations of %1 were in no file and could not be saved: they are dropped.</source>
        <translation>De aantekeningen van %1 stonden in geen enkel bestand en konden niet worden opgeslagen: ze zijn verloren.</translation>
    </message>
    <message>
        <source>The annotations added to %1 are in no file: closing the recording drops them. Close it anyway?</source>
        <translation>De aantekeningen die aan %1 zijn toegevoegd staan in geen enkel bestand: bij het sluiten van de registratie gaan ze verloren. Toch sluiten?</translation>
    </message>
    <message>
        <source>The comment typed for %1 was written to %2.</source>
        <translation>Het voor %1 getypte commentaar is naar %2 geschreven.</translation>
    </message>
    <message>
        <source>The comment typed for %1 could not be written to %2.</source>
        <translation>Het voor %1 getypte commentaar kon niet naar %2 worden geschreven.</translation>
    </message>
    <message>
        <source>The comment typed for %1 is dropped.</source>
        <translation>Het voor %1 getypte commentaar is verworpen.</translation>
    </message>
    <message>
        <source>The recording is in no file on the computer.</source>
        <translation>De registratie staat in geen enkel bestand op de computer.</translation>
    </message>
    <message>
        <source>The annotations added to %1 are in no file: closing all recordings drops them. Close them anyway?</source>
        <translation>De aantekeningen die aan %1 zijn toegevoegd staan in geen enkel bestand: bij het sluiten van alle registraties gaan ze verloren. Toch sluiten?</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>Vocht.</translation>
    </message>
    <message>
        <source>Merge: %1 of %2 recordings could not be merged.</source>
        <translation>Samenvoegen: %1 van %2 registraties konden niet worden samengevoegd.</translation>
    </message>
    <message>
        <source>%1 Temperature Logger Path</source>
        <translation>%1 Pad temperatuurlogger</translation>
    </message>
    <message>
        <source>%1 Humidity Logger Path</source>
        <translation>%1 Pad vochtigheidslogger</translation>
    </message>
    <message>
        <source>%1 Final Merge Path</source>
        <translation>%1 Eindpad samenvoeging</translation>
    </message>
    <message>
        <source>This file is no valid logger memory dump: %1</source>
        <translation>Dit bestand is geen geldige geheugendump van een datalogger: %1</translation>
    </message>
    <message>
        <source>Cannot read the converted memory dump of %1</source>
        <translation>De geconverteerde geheugendump van %1 kan niet worden gelezen</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Kan %1 niet schrijven</translation>
    </message>
    <message>
        <source>This file could not be opened as a recording: %1</source>
        <translation>Dit bestand kon niet als registratie worden geopend: %1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Bestand openen</translation>
    </message>
    <message>
        <source>This template could not be read: %1</source>
        <translation>Dit sjabloon kon niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>Only an administrator can set the template password.</source>
        <translation>Alleen een beheerder kan het sjabloonwachtwoord instellen.</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Basismap</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Sjabloonbestand openen</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.vkx)</source>
        <translation>%1 (*.hex);;%2 (*.vkx)</translation>
    </message>
    <message>
        <source>The recording file could not be read: </source>
        <translation>Het registratiebestand kon niet worden gelezen: </translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Totaal metingen:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Starttijd:</translation>
    </message>
    <message>
        <source>Started Time: the format is %1</source>
        <translation>Starttijd: het formaat is %1</translation>
    </message>
    <message>
        <source>No file name can be built for %1: it would leave the home folder.</source>
        <translation>Voor %1 kan geen bestandsnaam worden gemaakt: deze zou buiten de basismap vallen.</translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation>%1 Bestand opslaan als...</translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;Tekstbestanden (*.txt);;Excel-bestanden (*.csv);;PDF-bestanden (*.pdf)</translation>
    </message>
    <message>
        <source>Files of this type cannot be saved: %1</source>
        <translation>Bestanden van dit type kunnen niet worden opgeslagen: %1</translation>
    </message>
    <message>
        <source>%1 has no file yet: skipped.</source>
        <translation>%1 heeft nog geen bestand: overgeslagen.</translation>
    </message>
    <message>
        <source>Only a user allowed to configure loggers can select a template.</source>
        <translation>Alleen een gebruiker die dataloggers mag configureren, kan een sjabloon kiezen.</translation>
    </message>
    <message>
        <source>The template file cannot be read: </source>
        <translation>Het sjabloonbestand kan niet worden gelezen: </translation>
    </message>
    <message>
        <source>Ready: Connect a %1...</source>
        <translation>Gereed: sluit een %1 aan...</translation>
    </message>
    <message>
        <source>Ready: Connect a logger...</source>
        <translation>Gereed: sluit een datalogger aan...</translation>
    </message>
    <message>
        <source>Select a Template</source>
        <translation>Kies een sjabloon</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation>Deze basismap bestaat niet: </translation>
    </message>
    <message>
        <source>The password was not given: the recording %1 was closed.</source>
        <translation>Het wachtwoord is niet opgegeven: de registratie %1 is gesloten.</translation>
    </message>
    <message>
        <source>The logger was unplugged while the dialog was open: nothing was changed.</source>
        <translation>De logger is losgekoppeld terwijl het venster open was: er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>Another recording became current meanwhile: nothing was changed.</source>
        <translation>Intussen werd een andere registratie de huidige: er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation>Gereed, koppel de datalogger los: </translation>
    </message>
    <message>
        <source>Stopped, Ready to Restart</source>
        <translation>Gestopt, gereed voor herstart</translation>
    </message>
    <message>
        <source>in Delay</source>
        <translation>in vertraging</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registreert</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestopt</translation>
    </message>
    <message>
        <source> (file)</source>
        <translation> (bestand)</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Herstarten</translation>
    </message>
    <message>
        <source>There is no users file %1.
Create it with the built-in administrator?</source>
        <translation>Er is geen gebruikersbestand %1.
Aanmaken met de ingebouwde beheerder?</translation>
    </message>
    <message>
        <source>The users file %1 cannot be written. The program ends.</source>
        <translation>Het gebruikersbestand %1 kan niet worden geschreven. Het programma wordt afgesloten.</translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 Gebruiker: %3 (nr. %4)</translation>
    </message>
    <message>
        <source>The audit trail cannot be written to %1. Its entries are kept and written as soon as it can be.</source>
        <translation>De audittrail kan niet naar %1 worden geschreven. De regels worden bewaard en geschreven zodra dat kan.</translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation>%1 Doelpad back-up</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Backup done.
</source>
        <translation>Back-up voltooid.
</translation>
    </message>
    <message>
        <source>
Success</source>
        <translation>
Gelukt</translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation>Back-up mislukt.
Fout</translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation>%1 Pad herstel</translation>
    </message>
    <message>
        <source>Restore done.
</source>
        <translation>Herstel voltooid.
</translation>
    </message>
    <message>
        <source>
Success
Restart the Application...</source>
        <translation>
Gelukt
Start de applicatie opnieuw...</translation>
    </message>
    <message>
        <source>Restore Failed.
Error</source>
        <translation>Herstel mislukt.
Fout</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>Waarschuwing!

Wachtwoord onjuist, probeer het opnieuw...</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>Deze gebruikersnaam is al in gebruik: </translation>
    </message>
    <message>
        <source>Remove the %1 disabled users for good?</source>
        <translation>De %1 uitgeschakelde gebruikers definitief verwijderen?</translation>
    </message>
    <message>
        <source>Change time out: %1 min</source>
        <translation>Time-out wijzigen: %1 min</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>uit</translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 Kalibratiepad datalogger</translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 PDF-pad kalibratierapport</translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 Referentiebestand kalibratie openen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number: the value is kept.</source>
        <translation>&quot;%1&quot; is geen getal: de waarde blijft behouden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number of points (1 or more): the value is kept.</source>
        <translation>&quot;%1&quot; is geen geldig aantal punten (1 of meer): de waarde blijft behouden.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1; the stored settings are unchanged.</source>
        <translation>De instellingen konden niet worden opgeslagen in %1; de opgeslagen instellingen zijn ongewijzigd.</translation>
    </message>
    <message>
        <source>Calibration certificate not written: %1</source>
        <translation>Kalibratiecertificaat niet geschreven: %1</translation>
    </message>
    <message>
        <source>Calibration file not written: %1</source>
        <translation>Kalibratiebestand niet geschreven: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one number: nothing was stored. Type the decimal sign as &quot;.&quot;, without group separators.</source>
        <translation>&quot;%1&quot; is niet één getal: er is niets opgeslagen. Typ het decimaalteken als &quot;.&quot;, zonder scheidingstekens voor duizendtallen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one number: nothing was stored. Type the decimal sign as &quot;.&quot; or &quot;%2&quot;, without group separators.</source>
        <translation>&quot;%1&quot; is niet één getal: er is niets opgeslagen. Typ het decimaalteken als &quot;.&quot; of &quot;%2&quot;, zonder scheidingstekens voor duizendtallen.</translation>
    </message>
    <message>
        <source>Only an administrator can open the preferences.</source>
        <translation>Alleen een beheerder kan de voorkeuren openen.</translation>
    </message>
    <message>
        <source>Production was switched off at the logout.</source>
        <translation>De productie is bij het afmelden uitgeschakeld.</translation>
    </message>
    <message>
        <source>Only an administrator can back up or restore the user folder.</source>
        <translation>Alleen een beheerder kan een back-up van de gebruikersmap maken of deze terugzetten.</translation>
    </message>
    <message>
        <source>Only a user with the configure right can run the production.</source>
        <translation>Alleen een gebruiker met het recht om te configureren kan de productie uitvoeren.</translation>
    </message>
    <message>
        <source>Only a user with the configure right can upgrade firmware.</source>
        <translation>Alleen een gebruiker met het recht om te configureren kan de firmware bijwerken.</translation>
    </message>
    <message>
        <source>Unknown user name or wrong password.</source>
        <translation>Onbekende gebruikersnaam of verkeerd wachtwoord.</translation>
    </message>
    <message>
        <source>Restored: %1</source>
        <translation>Hersteld: %1</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>niets</translation>
    </message>
    <message>
        <source>The audit trail holds more than the backup and was kept as it is: %1</source>
        <translation>De audittrail bevat meer dan de back-up en is ongewijzigd bewaard: %1</translation>
    </message>
    <message>
        <source>
Restart the Application...</source>
        <translation>
Start de toepassing opnieuw...</translation>
    </message>
    <message>
        <source>The graph&apos;s curve and background were both black: the graph colours were set back to their defaults. Other settings are unchanged.</source>
        <translation>De curve en de achtergrond van de grafiek waren beide zwart: de kleuren van de grafiek zijn teruggezet naar hun standaardwaarden. De overige instellingen zijn ongewijzigd.</translation>
    </message>
    <message>
        <source>The calibration file from the server was not taken: no recording is current.</source>
        <translation>Het kalibratiebestand van de server is niet overgenomen: er is geen registratie actief.</translation>
    </message>
    <message>
        <source>Calibration not set: the current recording is no logger&apos;s.</source>
        <translation>Kalibratie niet ingesteld: de huidige registratie hoort bij geen logger.</translation>
    </message>
    <message>
        <source>The certificate&apos;s template places texts over one another: %1</source>
        <translation>De sjabloon van het certificaat plaatst teksten over elkaar: %1</translation>
    </message>
    <message>
        <source>The logger write is still running: the recording is closed once it has ended.</source>
        <translation>Het schrijven naar de datalogger loopt nog: de registratie wordt gesloten zodra het klaar is.</translation>
    </message>
    <message>
        <source>The logger write is still running: all recordings are closed once it has ended.</source>
        <translation>Het schrijven naar de datalogger loopt nog: alle registraties worden gesloten zodra het klaar is.</translation>
    </message>
    <message>
        <source>The logger write is still running: open or create the recording again once it has ended.</source>
        <translation>Het schrijven naar de datalogger loopt nog: open of maak de registratie opnieuw zodra het klaar is.</translation>
    </message>
    <message>
        <source>The audit trail cannot be written to %1, nor can its entries be kept on disk: they are lost if the program ends before it can be written.</source>
        <translation>De audittrail kan niet naar %1 worden geschreven en de regels kunnen ook niet op schijf worden bewaard: ze gaan verloren als het programma stopt voordat hij kan worden geschreven.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: the logger cannot store the letters %3.
Nothing was written to the logger.</source>
        <translation>%1 &quot;%2&quot;: de datalogger kan de tekens %3 niet opslaan.
Er is niets naar de datalogger geschreven.</translation>
    </message>
    <message>
        <source>Audit trail entries waiting to be written: %1</source>
        <translation>Audittrailregels die wachten om geschreven te worden: %1</translation>
    </message>
    <message>
        <source>Audit trail entries waiting to be written: %1 (no more can be kept on disk)</source>
        <translation>Audittrailregels die wachten om geschreven te worden: %1 (er kunnen er geen meer op schijf worden bewaard)</translation>
    </message>
    <message>
        <source>Calibration Report: select the recording of the logger whose certificate is wanted.</source>
        <translation>Kalibratierapport: selecteer de opname van de logger waarvan u het certificaat wilt.</translation>
    </message>
    <message>
        <source>The calibration report closes every open recording and opens the recordings of the folder %1.
Go on?</source>
        <translation>Het kalibratierapport sluit alle geopende opnamen en opent de opnamen van de map %1.
Doorgaan?</translation>
    </message>
    <message>
        <source>The number of points is not set yet: type 1 or more, or press &quot;%1&quot; for the report&apos;s defaults.</source>
        <translation>Het aantal punten is nog niet ingesteld: typ 1 of meer, of druk op &quot;%1&quot; voor de standaardwaarden van het rapport.</translation>
    </message>
    <message>
        <source>Your name &quot;%1&quot;: the logger cannot store the letters %2. It will keep &quot;%3&quot; as the name of who configured it.
Configure the logger with this name?</source>
        <translation>Uw naam &quot;%1&quot;: de logger kan de letters %2 niet opslaan. Hij bewaart &quot;%3&quot; als naam van wie hem heeft geconfigureerd.
De logger met deze naam configureren?</translation>
    </message>
    <message>
        <source>The logger %1 was not configured: nothing was written to it.</source>
        <translation>De logger %1 is niet geconfigureerd: er is niets naar geschreven.</translation>
    </message>
    <message>
        <source>The logger holds a password of at most 16 bytes: this one takes %1, as letters beyond A to Z take two or more bytes each. The password was not changed.</source>
        <translation>De logger bewaart een wachtwoord van hoogstens 16 bytes: dit wachtwoord neemt er %1 in, omdat letters buiten A tot Z elk twee of meer bytes innemen. Het wachtwoord is niet gewijzigd.</translation>
    </message>
    <message>
        <source>Logger plugged in: %1</source>
        <translation>Aangesloten logger: %1</translation>
    </message>
    <message>
        <source>Recording file: %1</source>
        <translation>Opnamebestand: %1</translation>
    </message>
    <message>
        <source>Refused: the rights of your account do not allow this.</source>
        <translation>Geweigerd: de rechten van uw account staan dit niet toe.</translation>
    </message>
    <message>
        <source>The employee number %1 is held by %2.</source>
        <translation>Personeelsnummer %1 is in gebruik door %2.</translation>
    </message>
    <message>
        <source>Restore cancelled</source>
        <translation>Herstel geannuleerd</translation>
    </message>
    <message>
        <source>%1: open or select the recording of the calibration run first.</source>
        <translation>%1: open of selecteer eerst de opname van de kalibratierun.</translation>
    </message>
    <message>
        <source>The calibration report is off: tick &quot;%1&quot; to find the set points and calculate.</source>
        <translation>Het kalibratierapport staat uit: vink &quot;%1&quot; aan om de instelpunten te vinden en te berekenen.</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Interne temperatuur</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>Interne vochtigheid (%RH)</translation>
    </message>
    <message>
        <source>Internal Light (Lux)</source>
        <translation>Intern licht (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Omgevingstemperatuur</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Externe temperatuur</translation>
    </message>
    <message>
        <source>Files cannot be opened now.</source>
        <translation>Bestanden kunnen nu niet worden geopend.</translation>
    </message>
    <message>
        <source>The name %1 reads as that of the user %2: the change is not stored.</source>
        <translation>De naam %1 leest als die van gebruiker %2: de wijziging wordt niet opgeslagen.</translation>
    </message>
    <message>
        <source>The name %1 holds a character that does not show (%2): the change is not stored.</source>
        <translation>De naam %1 bevat een teken dat niet zichtbaar is (%2): de wijziging wordt niet opgeslagen.</translation>
    </message>
    <message>
        <source>Users, passwords and the audit trail cannot be stored there.</source>
        <translation>Gebruikers, wachtwoorden en de audittrail kunnen daar niet worden opgeslagen.</translation>
    </message>
    <message>
        <source>%1 holds another recording. Replacing it replaces its samples, its comment and its %2 annotations with those of %3.</source>
        <translation>%1 bevat een andere registratie. Vervangen vervangt de metingen, het commentaar en de %2 aantekeningen door die van %3.</translation>
    </message>
    <message>
        <source>Its comment: %1</source>
        <translation>Het commentaar: %1</translation>
    </message>
    <message>
        <source>Replace it?</source>
        <translation>Vervangen?</translation>
    </message>
    <message>
        <source>%1 is read-only: it was not changed.</source>
        <translation>%1 is alleen-lezen: het is niet gewijzigd.</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Niet opgeslagen: %1</translation>
    </message>
    <message>
        <source>The users file holds accounts that break the rules of this version (an older version stored them). They work as before. Mend them on the User / Admin tab: give another name, or remove the account; a change that keeps or gives a name that breaks a rule is not stored.</source>
        <translation>Het gebruikersbestand bevat accounts die regels van deze versie overtreden (een oudere versie heeft ze opgeslagen). Ze werken zoals voorheen. Herstel ze op het tabblad Gebruiker / beheerder: geef een andere naam of verwijder het account; een wijziging die een naam behoudt of geeft die een regel overtreedt, wordt niet opgeslagen.</translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation>Zoom passend op scherm</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Zoom herstellen</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Titel tonen</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Statistieken tonen</translation>
    </message>
    <message>
        <source>Show Legends</source>
        <translation>Legenda&apos;s tonen</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Statistiekentabel tonen</translation>
    </message>
    <message>
        <source>Capture Graph</source>
        <translation>Grafiek vastleggen</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Temperature PDF</source>
        <translation>Grafiekbereik instellen op temperatuur-PDF</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Humidity PDF</source>
        <translation>Grafiekbereik instellen op vochtigheids-PDF</translation>
    </message>
    <message>
        <source>Set Report Start</source>
        <translation>Begin van rapport instellen</translation>
    </message>
    <message>
        <source>Set Report Stop</source>
        <translation>Einde van rapport instellen</translation>
    </message>
    <message>
        <source>intTemp.</source>
        <translation>Int. temp.</translation>
    </message>
    <message>
        <source>intHum.</source>
        <translation>Int. vocht.</translation>
    </message>
    <message>
        <source>intLight</source>
        <translation>Int. licht</translation>
    </message>
    <message>
        <source>ambient T.</source>
        <translation>Omgevings-T.</translation>
    </message>
    <message>
        <source>extTemp.</source>
        <translation>Ext. temp.</translation>
    </message>
    <message>
        <source>The program ends. The Remote path is the setting filePathUA in %1 (modeRemoteFilePathUA=0 there takes this account&apos;s own user folder instead).</source>
        <translation>Het programma stopt. Het externe pad is de instelling filePathUA in %1 (modeRemoteFilePathUA=0 daar neemt in plaats daarvan de eigen gebruikersmap van dit account).</translation>
    </message>
    <message>
        <source>The comment typed for %1 can be kept in no file: closing drops it. Close anyway?</source>
        <translation>Het voor %1 getypte commentaar kan in geen enkel bestand worden bewaard: sluiten verwerpt het. Toch sluiten?</translation>
    </message>
    <message>
        <source>The annotations of %1 are in no file until the recording is saved: a recovery copy keeps them meanwhile.</source>
        <translation>De aantekeningen van %1 staan in geen enkel bestand totdat de registratie is opgeslagen: tot dan bewaart een herstelkopie ze.</translation>
    </message>
    <message>
        <source>The annotations of %1 are in no file, and the rights of your account do not allow saving them.</source>
        <translation>De aantekeningen van %1 staan in geen enkel bestand, en de rechten van uw account staan niet toe ze op te slaan.</translation>
    </message>
    <message>
        <source>The annotations of %1 were in no file and could not be saved: a recovery copy keeps them, and the next start puts them in a file.</source>
        <translation>De aantekeningen van %1 stonden in geen enkel bestand en konden niet worden opgeslagen: een herstelkopie bewaart ze, en de volgende start zet ze in een bestand.</translation>
    </message>
    <message>
        <source>What was added to %1 is in no file, and its recovery copy could not be written.</source>
        <translation>Wat aan %1 is toegevoegd staat in geen enkel bestand, en de herstelkopie ervan kon niet worden geschreven.</translation>
    </message>
    <message>
        <source>When the program ended at %1, it could show nobody what it did: %2</source>
        <translation>Toen het programma om %1 eindigde, kon het niemand tonen wat het deed: %2</translation>
    </message>
    <message>
        <source>A recovery copy of what was added to %1 in the session of %2 was found: the rights of that account do not allow saving it, so it was dropped.</source>
        <translation>Er is een herstelkopie gevonden van wat in de sessie van %2 aan %1 is toegevoegd: de rechten van dat account staan niet toe die op te slaan, dus is ze verworpen.</translation>
    </message>
    <message>
        <source>A recovery copy keeps what was added to %1 in the session of %2, and no file could be named for it: it stays in %3.</source>
        <translation>Een herstelkopie bewaart wat in de sessie van %2 aan %1 is toegevoegd, en er kon geen bestand voor worden benoemd: ze blijft in %3.</translation>
    </message>
    <message>
        <source>A recovery copy keeps what was added to %1 in the session of %2: it could not be put in %3, and stays in %4 for the next start.</source>
        <translation>Een herstelkopie bewaart wat in de sessie van %2 aan %1 is toegevoegd: het kon niet in %3 worden gezet, en blijft in %4 voor de volgende start.</translation>
    </message>
    <message>
        <source>A recovery copy kept the comment and the annotations added to %1 in the session of %2 (%3): they are in %4 now.</source>
        <translation>Een herstelkopie bewaarde het commentaar en de aantekeningen die in de sessie van %2 (%3) aan %1 zijn toegevoegd: ze staan nu in %4.</translation>
    </message>
    <message>
        <source>A recovery copy kept the comment typed for %1 in the session of %2 (%3): it is in %4 now.</source>
        <translation>Een herstelkopie bewaarde het commentaar dat in de sessie van %2 (%3) voor %1 is getypt: het staat nu in %4.</translation>
    </message>
    <message>
        <source>A recovery copy kept the annotations added to %1 in the session of %2 (%3): they are in %4 now.</source>
        <translation>Een herstelkopie bewaarde de aantekeningen die in de sessie van %2 (%3) aan %1 zijn toegevoegd: ze staan nu in %4.</translation>
    </message>
    <message>
        <source>What was added to %1 earlier is kept in a recovery copy: %2</source>
        <translation>Wat eerder aan %1 is toegevoegd, wordt bewaard in een herstelkopie: %2</translation>
    </message>
    <message>
        <source>What was added to %1 earlier is shown again: %2 holds it.</source>
        <translation>Wat eerder aan %1 is toegevoegd, wordt weer getoond: %2 bevat het.</translation>
    </message>
    <message>
        <source>What was added to %1 earlier is in %2: open it to see it.</source>
        <translation>Wat eerder aan %1 is toegevoegd, staat in %2: open het om het te zien.</translation>
    </message>
    <message>
        <source>A graph of several recordings keeps no annotations: nothing was added. Show one recording alone to annotate it.</source>
        <translation>Een grafiek van meerdere registraties bewaart geen aantekeningen: er is niets toegevoegd. Toon één registratie alleen om er aantekeningen bij te maken.</translation>
    </message>
    <message>
        <source>The recording of %1 cannot keep annotations (only multi-sensor LCD recordings keep them): nothing was added.</source>
        <translation>De registratie van %1 kan geen aantekeningen bewaren (alleen registraties van LCD-loggers met meerdere sensoren kunnen dat): er is niets toegevoegd.</translation>
    </message>
    <message>
        <source>Refused: the rights of your account do not allow saving, and an annotation is kept only in the recording&apos;s file: nothing was added.</source>
        <translation>Geweigerd: de rechten van uw account staan opslaan niet toe, en een aantekening wordt alleen in het bestand van de registratie bewaard: er is niets toegevoegd.</translation>
    </message>
    <message>
        <source>The recording of %1 was downloaded and added to the list: it is shown once you have ended what you are typing.</source>
        <translation>De registratie van %1 is gedownload en aan de lijst toegevoegd: ze wordt getoond zodra u klaar bent met typen.</translation>
    </message>
    <message>
        <source>%1: the change is not stored.</source>
        <translation>%1: de wijziging wordt niet opgeslagen.</translation>
    </message>
    <message>
        <source>backup folder</source>
        <translation>back-upmap</translation>
    </message>
    <message>
        <source>The users file %1 is not taken. It is left as it is and the program ends.</source>
        <translation>Het gebruikersbestand %1 wordt niet aangenomen. Het blijft zoals het is en het programma stopt.</translation>
    </message>
    <message>
        <source>To start again, put the users file of a backup in its place by hand: move this file aside (keep it for whoever looks into it) and copy the file &quot;ua.bin&quot; of a backup folder of the user folder to %1, for example:</source>
        <translation>Om opnieuw te starten zet u het gebruikersbestand van een back-up met de hand op zijn plaats: zet dit bestand opzij (bewaar het voor wie het onderzoekt) en kopieer het bestand &quot;ua.bin&quot; van een back-upmap van de gebruikersmap naar %1, bijvoorbeeld:</translation>
    </message>
    <message>
        <source>Without a backup, move the file aside alone: the next start makes a users file with the built-in administrator alone (an empty password), and says so in the audit trail.</source>
        <translation>Zonder back-up zet u alleen het bestand opzij: de volgende start maakt een gebruikersbestand met alleen de ingebouwde beheerder (leeg wachtwoord) en vermeldt dat in het audittrail.</translation>
    </message>
</context>
<context>
    <name>PickedFolder</name>
    <message>
        <source>%1 is a link, not a file of the folder: it was not read.</source>
        <translation>%1 is een koppeling, geen bestand van de map: het is niet gelezen.</translation>
    </message>
</context>
<context>
    <name>ProtectedFolders</name>
    <message>
        <source>%1 lies in the folder where the program keeps its users, audit trail or settings. Nothing was written there; choose another place.</source>
        <translation>%1 ligt in de map waarin het programma zijn gebruikers, audittrail of instellingen bewaart. Daar is niets geschreven; kies een andere plaats.</translation>
    </message>
    <message>
        <source>%1 is a file the program reads back (a calibration file or the production log). Nothing was written there; choose another name.</source>
        <translation>%1 is een bestand dat het programma opnieuw inleest (een kalibratiebestand of het productielogboek). Daar is niets geschreven; kies een andere naam.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Maximumtemperatuur:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Minimumtemperatuur:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Gem. temperatuur:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>Gemiddelde kinetische temperatuur:</translation>
    </message>
    <message>
        <source>Max.T.</source>
        <translation>Max.T.</translation>
    </message>
    <message>
        <source>Min.T.</source>
        <translation>Min.T.</translation>
    </message>
    <message>
        <source>Avg.T.</source>
        <translation>Gem.T.</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Max.H.</source>
        <translation>Max.V.</translation>
    </message>
    <message>
        <source>Min.H.</source>
        <translation>Min.V.</translation>
    </message>
    <message>
        <source>Avg.H.</source>
        <translation>Gem.V.</translation>
    </message>
    <message>
        <source>Max.L.</source>
        <translation>Max.L.</translation>
    </message>
    <message>
        <source>Min.L.</source>
        <translation>Min.L.</translation>
    </message>
    <message>
        <source>Avg.L.</source>
        <translation>Gem.L.</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Totaal metingen:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batterij:</translation>
    </message>
    <message>
        <source>EH:</source>
        <translation>EH:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>H:</translation>
    </message>
    <message>
        <source>L:</source>
        <translation>L:</translation>
    </message>
    <message>
        <source>EL:</source>
        <translation>EL:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Ritnummer:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Ritten resterend:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Gem. kinet. temp.:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Actieve bladwijzers:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Ritduur:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Tijd binnen grenzen:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Starttijd:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Stoptijd:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Gestart door:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Gestopt door:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Gebruikt geheugen:</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Aangemaakt op:</translation>
    </message>
</context>
<context>
    <name>SaveFailureText</name>
    <message>
        <source>This home path is a file, not a folder: %1</source>
        <translation>Dit thuispad is een bestand, geen map: %1</translation>
    </message>
    <message>
        <source>Its folder is a file.</source>
        <translation>De map ervan is een bestand.</translation>
    </message>
    <message>
        <source>Its folder does not exist.</source>
        <translation>De map bestaat niet.</translation>
    </message>
    <message>
        <source>There is no space left on the disk.</source>
        <translation>Er is geen ruimte meer op de schijf.</translation>
    </message>
    <message>
        <source>The file would be larger than the system allows.</source>
        <translation>Het bestand zou groter worden dan het systeem toestaat.</translation>
    </message>
    <message>
        <source>There is no right to write there: the folder or the disk is write-protected.</source>
        <translation>Daar mag niet geschreven worden: de map of de schijf is tegen schrijven beveiligd.</translation>
    </message>
    <message>
        <source>A folder has this name.</source>
        <translation>Een map heeft deze naam.</translation>
    </message>
    <message>
        <source>The system says: %1</source>
        <translation>Het systeem meldt: %1</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: %1</source>
        <translation>Deze basismap bestaat niet: %1</translation>
    </message>
    <message>
        <source>The file could not be saved: %1</source>
        <translation>Het bestand kon niet worden opgeslagen: %1</translation>
    </message>
</context>
<context>
    <name>ScratchFile</name>
    <message>
        <source>The temporary file %1 cannot be made: %2</source>
        <translation>Het tijdelijke bestand %1 kan niet worden gemaakt: %2</translation>
    </message>
    <message>
        <source>no private temporary folder</source>
        <translation>geen eigen tijdelijke map</translation>
    </message>
    <message>
        <source>The temporary file %1 cannot be written: %2</source>
        <translation>Het tijdelijke bestand %1 kan niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>The text was not read: the program&apos;s own copy of it in memory, which it reads through /proc/self/fd, could not be made or reached (%1).</source>
        <translation>De tekst is niet gelezen: de eigen kopie in het geheugen, die het programma via /proc/self/fd leest, kon niet worden gemaakt of bereikt (%1).</translation>
    </message>
</context>
<context>
    <name>ServerReply</name>
    <message>
        <source>the server&apos;s reply is malformed (compressed, which was not asked for)</source>
        <translation>het antwoord van de server is ongeldig (gecomprimeerd, wat niet gevraagd was)</translation>
    </message>
    <message>
        <source>the server&apos;s reply is larger than %1 bytes</source>
        <translation>het antwoord van de server is groter dan %1 bytes</translation>
    </message>
    <message>
        <source>no complete answer from the server within %1 s</source>
        <translation>geen volledig antwoord van de server binnen %1 s</translation>
    </message>
    <message>
        <source>no vendor server is set</source>
        <translation>er is geen leveranciersserver ingesteld</translation>
    </message>
    <message>
        <source>no answer from the server (time-out)</source>
        <translation>geen antwoord van de server (time-out)</translation>
    </message>
    <message>
        <source>the server answered HTTP %1</source>
        <translation>de server antwoordde HTTP %1</translation>
    </message>
    <message>
        <source>the server&apos;s reply is malformed (a head or chunk line too long, or broken framing)</source>
        <translation>het antwoord van de server is onjuist (een kop- of chunkregel is te lang, of de opdeling is defect)</translation>
    </message>
    <message>
        <source>the request could not be started</source>
        <translation>het verzoek kon niet worden gestart</translation>
    </message>
</context>
<context>
    <name>StoreFile</name>
    <message>
        <source>%1 is not a plain file of the program&apos;s own (a link, a special file, a file with a second name or another account&apos;s file): it was neither read nor written.</source>
        <translation>%1 is geen gewoon bestand van het programma zelf (een koppeling, een speciaal bestand, een bestand met een tweede naam of het bestand van een ander account): het is niet gelezen en niet geschreven.</translation>
    </message>
    <message>
        <source>%1 is larger than a file of its kind can be: it was neither read nor written.</source>
        <translation>%1 is groter dan een bestand van deze soort kan zijn: het is niet gelezen en niet geschreven.</translation>
    </message>
    <message>
        <source>The folder %1 is a link to another folder: %2 was neither read nor written there.</source>
        <translation>De map %1 is een koppeling naar een andere map: %2 is daar niet gelezen en niet geschreven.</translation>
    </message>
    <message>
        <source>The folder %1 is not the user folder the program started with (its share or drive may be away, or another folder was put in its place): %2 was neither read nor written there.</source>
        <translation>De map %1 is niet de gebruikersmap waarmee het programma is gestart (de share of schijf is misschien niet beschikbaar, of er is een andere map op zijn plaats gezet): %2 is daar niet gelezen of geschreven.</translation>
    </message>
    <message>
        <source>The users file %1 is missing from the user folder %2: %3 was neither read nor written there.</source>
        <translation>Het gebruikersbestand %1 ontbreekt in de gebruikersmap %2: %3 is daar niet gelezen of geschreven.</translation>
    </message>
    <message>
        <source>%1 is being written by another window, program or account: it was not written now. Try again in a moment.</source>
        <translation>%1 wordt op dit moment geschreven door een ander venster, programma of account: het is nu niet geschreven. Probeer het zo meteen opnieuw.</translation>
    </message>
    <message>
        <source>%1 is not a lock file of the program&apos;s own (a link, a special file, a folder or another account&apos;s file stands there): %2 cannot be written until it is removed. Remove it, or ask the owner of that folder to.</source>
        <translation>%1 is geen vergrendelingsbestand van het programma zelf (er staat een koppeling, een speciaal bestand, een map of een bestand van een ander account): %2 kan niet worden geschreven totdat het is verwijderd. Verwijder het, of vraag de eigenaar van die map dat te doen.</translation>
    </message>
    <message>
        <source>%1 holds no lock of the program&apos;s, and no window holds it: %2 cannot be written until it is removed. Remove it, or ask the owner of that folder to.</source>
        <translation>%1 is geen vergrendeling van het programma en geen venster houdt het vast: %2 kan niet worden geschreven tot het is verwijderd. Verwijder het, of vraag de eigenaar van die map dat te doen.</translation>
    </message>
    <message>
        <source>The way to %1 passes %2, a link of another account in a folder that belongs neither to you nor to that account: the link was not followed, and the file was neither read nor written.</source>
        <translation>De weg naar %1 loopt via %2, een koppeling van een ander account in een map die niet van u en niet van dat account is: de koppeling is niet gevolgd en het bestand is niet gelezen en niet geschreven.</translation>
    </message>
    <message>
        <source>The way to %1 passes %2, a link of another account in a folder that others can write: the link was not followed, and the file was neither read nor written.</source>
        <translation>De weg naar %1 loopt via %2, een koppeling van een ander account in een map waarin anderen kunnen schrijven: de koppeling is niet gevolgd en het bestand is niet gelezen en niet geschreven.</translation>
    </message>
    <message>
        <source>The way to %1 passes %2, a link of another account reached through %3, which someone other than you or root could have put there: the link was not followed, and the file was neither read nor written.</source>
        <translation>De weg naar %1 loopt via %2, een koppeling van een ander account, bereikt via %3, dat iemand anders dan u of root daar kan hebben neergezet: de koppeling is niet gevolgd en het bestand is niet gelezen en niet geschreven.</translation>
    </message>
    <message>
        <source>%1 was not read: the program&apos;s own copy of its text in memory, which it reads through /proc/self/fd, could not be made or reached (%2). The file itself is as it was.</source>
        <translation>%1 is niet gelezen: de eigen kopie van de tekst in het geheugen, die het programma via /proc/self/fd leest, kon niet worden gemaakt of bereikt (%2). Het bestand zelf is ongewijzigd.</translation>
    </message>
    <message>
        <source>%1 is a lock left behind by %2: the program that held it no longer runs, and you may not remove it from that folder. %3 cannot be written until it is removed: ask the owner or an administrator to remove it.</source>
        <translation>%1 is een achtergelaten vergrendeling van %2: het programma dat deze vasthield draait niet meer, en u mag deze niet uit die map verwijderen. %3 kan niet worden geschreven tot deze is verwijderd: vraag de eigenaar of een beheerder om deze te verwijderen.</translation>
    </message>
    <message>
        <source>%1 has a second name (a hard link that another account or program made to it), through which it could be changed unseen: it was neither read nor written. Copy it to a new file and put the copy in its place, which ends the second name.</source>
        <translation>%1 heeft een tweede naam (een harde koppeling die een ander account of programma ernaar heeft gemaakt), waarlangs het ongezien kan worden gewijzigd: het is niet gelezen en niet geschreven. Kopieer het naar een nieuw bestand en zet de kopie op zijn plaats; daarmee verdwijnt de tweede naam.</translation>
    </message>
    <message>
        <source>The way to %1 passes %2, a link with a second name in a folder that others can write, which anyone who can write there could have given it: the link was not followed, and the file was neither read nor written.</source>
        <translation>De weg naar %1 loopt via %2, een koppeling met een tweede naam in een map waarin anderen kunnen schrijven, die iedereen die daar kan schrijven haar kan hebben gegeven: de koppeling is niet gevolgd, en het bestand is niet gelezen en niet geschreven.</translation>
    </message>
</context>
<context>
    <name>StoreSet</name>
    <message>
        <source>%1 could not be put in place (%2): nothing was changed.</source>
        <translation>%1 kon niet op zijn plaats worden gezet (%2): er is niets gewijzigd.</translation>
    </message>
    <message>
        <source>the folder was moved or replaced while it was restored</source>
        <translation>de map is tijdens het herstellen verplaatst of vervangen</translation>
    </message>
    <message>
        <source>%1 could not be put in place (%2), and the files already replaced could not all be put back: the program&apos;s next start puts them back.</source>
        <translation>%1 kon niet op zijn plaats worden gezet (%2) en de al vervangen bestanden konden niet allemaal worden teruggezet: de volgende start van het programma zet ze terug.</translation>
    </message>
    <message>
        <source>a link, a folder or a special file has its name</source>
        <translation>een koppeling, een map of een speciaal bestand heeft zijn naam</translation>
    </message>
    <message>
        <source>the folder was moved or replaced while the files were written</source>
        <translation>de map is verplaatst of vervangen terwijl de bestanden werden geschreven</translation>
    </message>
</context>
<context>
    <name>VolumeFile</name>
    <message>
        <source>The logger volume %1 holds an unexpected file: %2</source>
        <translation>Het loggervolume %1 bevat een onverwacht bestand: %2</translation>
    </message>
    <message>
        <source>The logger volume %1 holds a file larger than the logger&apos;s memory: %2</source>
        <translation>Het loggervolume %1 bevat een bestand dat groter is dan het geheugen van de logger: %2</translation>
    </message>
</context>
<context>
    <name>WrittenFile</name>
    <message>
        <source>%1 is not an ordinary file: a link, a pipe or a device has this name. Nothing was written.</source>
        <translation>%1 is geen gewoon bestand: een koppeling, een pipe of een apparaat heeft deze naam. Er is niets geschreven.</translation>
    </message>
    <message>
        <source>%1 is a link of another account in a folder that others can write: it was not followed. Nothing was written.</source>
        <translation>%1 is een koppeling van een ander account in een map waarin anderen kunnen schrijven: deze is niet gevolgd. Er is niets geschreven.</translation>
    </message>
    <message>
        <source>%1 is a link of another account reached through %2, which someone other than you or root could have put there: it was not followed. Nothing was written.</source>
        <translation>%1 is een koppeling van een ander account, bereikt via %2, dat iemand anders dan u of root daar kan hebben neergezet: deze is niet gevolgd. Er is niets geschreven.</translation>
    </message>
    <message>
        <source>%1 is no longer the file that was opened: it was replaced or moved since. Nothing was written.</source>
        <translation>%1 is niet meer het bestand dat werd geopend: het is sindsdien vervangen of verplaatst. Er is niets geschreven.</translation>
    </message>
    <message>
        <source>%1 was made by another program while this file was being saved: it was left as it is. Nothing was written.</source>
        <translation>%1 is door een ander programma gemaakt terwijl dit bestand werd opgeslagen: het blijft zoals het is. Er is niets geschreven.</translation>
    </message>
    <message>
        <source>%1 is a link of another account in a folder that belongs neither to you nor to that account: it was not followed. Nothing was written.</source>
        <translation>%1 is een koppeling van een ander account in een map die niet van u en niet van dat account is: deze is niet gevolgd. Er is niets geschreven.</translation>
    </message>
    <message>
        <source>%1 is a link with a second name in a folder that others can write: anyone who can write there could have given it this name, so it was not followed. Nothing was written.</source>
        <translation>%1 is een koppeling met een tweede naam in een map waarin anderen kunnen schrijven: iedereen die daar kan schrijven kan haar deze naam hebben gegeven, dus is ze niet gevolgd. Er is niets geschreven.</translation>
    </message>
    <message>
        <source>%1 has a second name (a hard link to it elsewhere), through which it could be changed unseen: nothing was written. Copy it to a new file in its place, which ends the second name, or write under another name.</source>
        <translation>%1 heeft een tweede naam (een harde koppeling ernaar elders), waarlangs het ongezien kan worden gewijzigd: er is niets geschreven. Kopieer het naar een nieuw bestand op zijn plaats, waarmee de tweede naam verdwijnt, of schrijf onder een andere naam.</translation>
    </message>
    <message>
        <source>%1 belongs to another account (%2): nothing was written. Save under another name, or ask %2 to remove it.</source>
        <translation>%1 is van een ander account (%2): er is niets geschreven. Sla op onder een andere naam, of vraag %2 het te verwijderen.</translation>
    </message>
</context>
<context>
    <name>NamedRecordingFile</name>
    <message>
        <source>%1 is kept: it holds what this recording lacks.</source>
        <translation>%1 blijft bewaard: het bestand bevat wat deze registratie mist.</translation>
    </message>
    <message>
        <source>The comment and the annotations of %1 are carried over.</source>
        <translation>De opmerking en de aantekeningen van %1 worden overgenomen.</translation>
    </message>
    <message>
        <source>The comment of %1 is carried over.</source>
        <translation>De opmerking van %1 wordt overgenomen.</translation>
    </message>
    <message>
        <source>The annotations of %1 are carried over.</source>
        <translation>De aantekeningen van %1 worden overgenomen.</translation>
    </message>
    <message>
        <source>Not saved again: %1 holds this recording already.</source>
        <translation>Niet opnieuw opgeslagen: %1 bevat deze registratie al.</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Opgeslagen:</translation>
    </message>
    <message>
        <source>Nothing was written to %1: what would replace it lacks samples it holds.</source>
        <translation>Er is niets naar %1 geschreven: wat het zou vervangen mist metingen die het bevat.</translation>
    </message>
</context>
<context>
    <name>PrivateFolder</name>
    <message>
        <source>%1 is another account&apos;s folder, or one that could not be closed to others: the program keeps nothing of its own there. Choose another folder, or have its owner give it to you.</source>
        <translation>%1 is de map van een ander account, of een map die niet voor anderen kon worden afgesloten: het programma bewaart daar niets van zichzelf. Kies een andere map, of laat de eigenaar hem aan u overdragen.</translation>
    </message>
    <message>
        <source>%1 is a link, or the way to it passes a link the program does not follow: the program keeps nothing of its own there. Choose another folder.</source>
        <translation>%1 is een koppeling, of de weg ernaartoe loopt via een koppeling die het programma niet volgt: het programma bewaart daar niets van zichzelf. Kies een andere map.</translation>
    </message>
    <message>
        <source>%1 could not be made a folder of your own (%2): the program keeps nothing of its own there.</source>
        <translation>%1 kon niet tot een map van uzelf worden gemaakt (%2): het programma bewaart daar niets van zichzelf.</translation>
    </message>
</context>
<context>
    <name>RecordJournal</name>
    <message>
        <source>Changes of records cut by the end of the program before their entries were written: %1. The audit trail now says how each ended.</source>
        <translation>Wijzigingen van records die het einde van het programma onderbrak voordat hun regels waren geschreven: %1. Het audittrail zegt nu hoe elke wijziging eindigde.</translation>
    </message>
    <message>
        <source>Damaged records of the record journal were kept aside in %1: the audit trail names them.</source>
        <translation>Beschadigde records van het recordjournaal zijn apart gezet in %1: het audittrail noemt ze.</translation>
    </message>
</context>
<context>
    <name>RecordDoor</name>
    <message>
        <source>%1 was not changed: its entry in the audit trail could not be kept on disk first.</source>
        <translation>%1 is niet gewijzigd: de regel in het audittrail kon niet eerst op schijf worden bewaard.</translation>
    </message>
    <message>
        <source>it belongs to another account (%1)</source>
        <translation>het hoort bij een ander account (%1)</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>het is alleen-lezen</translation>
    </message>
    <message>
        <source>Saved: %1 (%2 could not be replaced: %3)</source>
        <translation>Opgeslagen: %1 (%2 kon niet worden vervangen: %3)</translation>
    </message>
</context>
<context>
    <name>AccountName</name>
    <message>
        <source>user ID %1</source>
        <translation>gebruikers-ID %1</translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>%1 changed while it was being written (another window, program or account replaced or moved it, or its folder): nothing was written. Try again.</source>
        <translation>%1 is gewijzigd terwijl het werd geschreven (een ander venster, programma of account heeft het of de map ervan vervangen of verplaatst): er is niets geschreven. Probeer het opnieuw.</translation>
    </message>
</context>
</TS>
