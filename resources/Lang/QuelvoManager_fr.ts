<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AlarmStatus</name>
    <message>
        <source>ALARM</source>
        <extracomment>Status of a recording: at least one alarm level was triggered.</extracomment>
        <translation>ALARME</translation>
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
        <translation>%1 est un lien, un fichier ou le dossier d&apos;un autre compte : les entrées de la piste d&apos;audit qui ne peuvent pas être écrites n&apos;y sont pas conservées.</translation>
    </message>
</context>
<context>
    <name>AuditText</name>
    <message>
        <source>[damaged bytes: %1]</source>
        <translation>[octets endommagés : %1]</translation>
    </message>
    <message>
        <source>[the first %1 bytes of this day are not shown: the day is too large to be shown whole]
</source>
        <translation>[les %1 premiers octets de ce jour ne sont pas affichés : le jour est trop volumineux pour être affiché en entier]
</translation>
    </message>
</context>
<context>
    <name>AuditEntryReader</name>
    <message>
        <source>from byte %1 on: %2</source>
        <translation>à partir de l&apos;octet %1 : %2</translation>
    </message>
    <message>
        <source>a line that is no entry&apos;s header</source>
        <translation>une ligne qui n&apos;est pas l&apos;en-tête d&apos;une entrée</translation>
    </message>
    <message>
        <source>a message with characters that no entry holds</source>
        <translation>un message contenant des caractères qu&apos;aucune entrée ne contient</translation>
    </message>
    <message>
        <source>a message that reads as an entry&apos;s header</source>
        <translation>un message qui se lit comme l&apos;en-tête d&apos;une entrée</translation>
    </message>
    <message>
        <source>an entry not ended by an empty line</source>
        <translation>une entrée non terminée par une ligne vide</translation>
    </message>
    <message>
        <source>a line longer than any entry&apos;s</source>
        <translation>une ligne plus longue que celle de toute entrée</translation>
    </message>
    <message>
        <source>an entry that is not whole</source>
        <translation>une entrée qui n&apos;est pas entière</translation>
    </message>
</context>
<context>
    <name>CAbout</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Nom de la société</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>Nom de l&apos;application</translation>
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
&lt;li&gt;Préférences : profils de configuration exportés vers un fichier JSON et importés depuis celui-ci.&lt;/li&gt;
&lt;li&gt;Préférences : plages X et Y manuelles du graphique du PDF de l&apos;enregistreur.&lt;/li&gt;
&lt;li&gt;Thèmes de graphique Blanc, Gris et Sombre.&lt;/li&gt;
&lt;li&gt;Fuseau horaire de l&apos;enregistreur tiré du lieu choisi, avec l&apos;heure d&apos;été.&lt;/li&gt;
&lt;/ul&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Developed by the %1 software team</source>
        <translation>Développé par l&apos;équipe logicielle de %1</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version :</translation>
    </message>
</context>
<context>
    <name>CCal</name>
    <message>
        <source>the number of points does not allow the fit.</source>
        <translation>le nombre de points ne permet pas l&apos;ajustement de la courbe.</translation>
    </message>
    <message>
        <source>points share a reference value, so they do not determine every coefficient.</source>
        <translation>des points partagent une valeur de référence et ne déterminent donc pas tous les coefficients.</translation>
    </message>
    <message>
        <source>the solver failed (%1).</source>
        <translation>le calcul a échoué (%1).</translation>
    </message>
    <message>
        <source>a coefficient is not a finite number.</source>
        <translation>un coefficient n&apos;est pas un nombre fini.</translation>
    </message>
    <message>
        <source>points share a reference value, so they do not determine the slope.</source>
        <translation>des points partagent une valeur de référence et ne déterminent donc pas la pente.</translation>
    </message>
    <message>
        <source>Temperature fit not made: the calibration file holds fewer than its %1 points; its coefficients are kept.</source>
        <translation>Ajustement de température non effectué : le fichier d&apos;étalonnage contient moins que ses %1 points ; ses coefficients sont conservés.</translation>
    </message>
    <message>
        <source>Temperature fit not made: %1</source>
        <translation>Ajustement de température non effectué : %1</translation>
    </message>
    <message>
        <source>an adjustment is not a finite number.</source>
        <translation>un ajustage n&apos;est pas un nombre fini.</translation>
    </message>
    <message>
        <source>Humidity fit not made: the calibration file holds fewer than its %1 points; its coefficients are kept.</source>
        <translation>Ajustement d&apos;humidité non effectué : le fichier d&apos;étalonnage contient moins que ses %1 points ; ses coefficients sont conservés.</translation>
    </message>
    <message>
        <source>Humidity fit not made: %1</source>
        <translation>Ajustement d&apos;humidité non effectué : %1</translation>
    </message>
    <message>
        <source>Logger Error (°C)</source>
        <translation>Erreur enregistreur (°C)</translation>
    </message>
    <message>
        <source>Logger Error (%%R.H.)</source>
        <translation>Erreur enregistreur (%%R.H.)</translation>
    </message>
    <message>
        <source>Trend Error (°C)</source>
        <translation>Erreur de tendance (°C)</translation>
    </message>
    <message>
        <source>Trend Error (%%R.H.)</source>
        <translation>Erreur de tendance (%%R.H.)</translation>
    </message>
    <message>
        <source>Error after adjustment (°C)</source>
        <translation>Erreur après ajustage (°C)</translation>
    </message>
    <message>
        <source>Error after adjustment (%%R.H.)</source>
        <translation>Erreur après ajustage (%%R.H.)</translation>
    </message>
    <message>
        <source>Trend after adjustment (°C)</source>
        <translation>Tendance après ajustage (°C)</translation>
    </message>
    <message>
        <source>Trend after adjustment (%%R.H.)</source>
        <translation>Tendance après ajustage (%%R.H.)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Température (°C)</translation>
    </message>
    <message>
        <source>Humidity (%%R.H.)</source>
        <translation>Humidité (%%R.H.)</translation>
    </message>
    <message>
        <source>Error (°C)</source>
        <translation>Erreur (°C)</translation>
    </message>
    <message>
        <source>Error (%%R.H.)</source>
        <translation>Erreur (%%R.H.)</translation>
    </message>
</context>
<context>
    <name>CCalReport</name>
    <message>
        <source>%1: the reference file cannot be opened</source>
        <translation>%1 : le fichier de référence ne peut pas être ouvert</translation>
    </message>
    <message>
        <source>fewer than four fields</source>
        <translation>moins de quatre champs</translation>
    </message>
    <message>
        <source>no date and time</source>
        <translation>ni date ni heure</translation>
    </message>
    <message>
        <source>impossible date or time</source>
        <translation>date ou heure impossible</translation>
    </message>
    <message>
        <source>value is no number</source>
        <translation>la valeur n&apos;est pas un nombre</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n lines skipped, first: line %2 (%3)</source>
        <translation>
            <numerusform>%1 : %n ligne ignorée, première : ligne %2 (%3)</numerusform>
            <numerusform>%1 : %n lignes ignorées, première : ligne %2 (%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Date &amp; heure</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Température (°C)</translation>
    </message>
    <message>
        <source>Int. </source>
        <translation>Int. </translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation>Hum. int.</translation>
    </message>
    <message>
        <source>Ext. </source>
        <translation>Ext. </translation>
    </message>
    <message>
        <source> delta:</source>
        <translation> écart :</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Consigne</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Réf.</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Enregistreur</translation>
    </message>
    <message>
        <source>Err.</source>
        <translation>Err.</translation>
    </message>
    <message>
        <source>Pts.</source>
        <translation>Pts</translation>
    </message>
    <message>
        <source>Initialize CalCert Auto process...</source>
        <translation>Initialisation du processus automatique CalCert...</translation>
    </message>
    <message>
        <source>Select Logger:%1</source>
        <translation>Sélection de l&apos;enregistreur :%1</translation>
    </message>
    <message>
        <source>Set As Found:%1</source>
        <translation>Avant ajustage :%1</translation>
    </message>
    <message>
        <source>Set As Left:%1</source>
        <translation>Après ajustage :%1</translation>
    </message>
    <message>
        <source>Set Adjust:%1</source>
        <translation>Ajustage :%1</translation>
    </message>
    <message>
        <source>Check results:%1</source>
        <translation>Vérification des résultats :%1</translation>
    </message>
    <message>
        <source>Create CalCert Report:%1</source>
        <translation>Création du rapport CalCert :%1</translation>
    </message>
    <message>
        <source>%1: the text size %2 is outside 1 to 300.</source>
        <translation>%1 : la taille de texte %2 est hors de l&apos;intervalle 1 à 300.</translation>
    </message>
    <message>
        <source>The certificate image %1 does not exist.</source>
        <translation>L&apos;image du certificat %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The certificate image %1 is not a JPEG file.</source>
        <translation>L&apos;image du certificat %1 n&apos;est pas un fichier JPEG.</translation>
    </message>
    <message>
        <source>Certificate template line %1 &quot;%2&quot;</source>
        <translation>Ligne %1 du modèle de certificat &quot;%2&quot;</translation>
    </message>
    <message>
        <source>The certificate template&apos;s last placed line</source>
        <translation>La dernière ligne placée du modèle de certificat</translation>
    </message>
    <message>
        <source>The certificate template %1 does not exist.</source>
        <translation>Le modèle de certificat %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The certificate document could not be created.</source>
        <translation>Le document du certificat n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>The certificate document could not be written (libharu error 0x%1).</source>
        <translation>Le document du certificat n&apos;a pas pu être écrit (erreur libharu 0x%1).</translation>
    </message>
    <message>
        <source>The certificate could not be saved as %1: %2</source>
        <translation>Le certificat n&apos;a pas pu être enregistré sous %1 : %2</translation>
    </message>
    <message>
        <source>The certificate document met libharu error 0x%1.</source>
        <translation>Le document du certificat a rencontré l&apos;erreur libharu 0x%1.</translation>
    </message>
    <message>
        <source>As found</source>
        <translation>Avant ajustage</translation>
    </message>
    <message>
        <source>As left</source>
        <translation>Après ajustage</translation>
    </message>
    <message>
        <source>Offered T</source>
        <translation>T référence</translation>
    </message>
    <message>
        <source>Reading T</source>
        <translation>Lecture T</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Reading Amb.T.</source>
        <translation>Lecture T.amb.</translation>
    </message>
    <message>
        <source>Offered RH</source>
        <translation>HR référence</translation>
    </message>
    <message>
        <source>Reading RH</source>
        <translation>Lecture HR</translation>
    </message>
    <message>
        <source>Acceptance Criteria</source>
        <translation>Critère d&apos;acceptation</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Conforme</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Non conforme</translation>
    </message>
    <message>
        <source>The set-point file %1 could not be written: %2</source>
        <translation>Le fichier des consignes %1 n&apos;a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>The calibration table file %1 could not be written.</source>
        <translation>Le fichier de table d&apos;étalonnage %1 n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>The calibration table file %1 could not be written: %2</source>
        <translation>Le fichier de table d&apos;étalonnage %1 n&apos;a pas pu être écrit : %2</translation>
    </message>
    <message>
        <source>Certificate template line %1 &quot;%2&quot; overlaps line %3 &quot;%4&quot;.</source>
        <translation>La ligne %1 du modèle de certificat &quot;%2&quot; chevauche la ligne %3 &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>Certificate template line %1 &quot;%2&quot; overlaps a table of the certificate.</source>
        <translation>La ligne %1 du modèle de certificat &quot;%2&quot; chevauche un tableau du certificat.</translation>
    </message>
    <message>
        <source>The certificate image %1 cannot be placed at %2, %3 with the scale %4.</source>
        <translation>L&apos;image du certificat %1 ne peut pas être placée en %2, %3 avec l&apos;échelle %4.</translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>the server sent an empty file</source>
        <translation>le serveur a envoyé un fichier vide</translation>
    </message>
</context>
<context>
    <name>CFile</name>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>The stored settings are damaged and were left as they are.</source>
        <translation>Les paramètres enregistrés sont endommagés et ont été laissés tels quels.</translation>
    </message>
    <message>
        <source>The profiles were changed elsewhere; they are read again.</source>
        <translation>Les profils ont été modifiés ailleurs ; ils sont relus.</translation>
    </message>
    <message>
        <source>The template buttons were changed elsewhere; they are read again.</source>
        <translation>Les boutons de modèle ont été modifiés ailleurs ; ils sont relus.</translation>
    </message>
    <message>
        <source>The shared folder %1 cannot be reached.</source>
        <translation>Le dossier partagé %1 est inaccessible.</translation>
    </message>
</context>
<context>
    <name>CFirmware</name>
    <message>
        <source>No firmware file was chosen.</source>
        <translation>Aucun fichier de micrologiciel n&apos;a été choisi.</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Logger Type:</source>
        <translation>Type d&apos;enregistreur :</translation>
    </message>
    <message>
        <source>Current Firmware Version:</source>
        <translation>Version actuelle du micrologiciel :</translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation>Nouveau fichier de micrologiciel :</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation>Nouvelle version du micrologiciel :</translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation>Vérifier le micrologiciel</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>Mise à jour du micrologiciel... %1 %2</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Ouvrir un fichier</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.vkx)</source>
        <translation>%1 (*.hex);;%2 (*.vkx)</translation>
    </message>
    <message>
        <source>No logger to upgrade.</source>
        <translation>Aucun enregistreur à mettre à jour.</translation>
    </message>
    <message>
        <source>The logger has no serial number: it could not be found again after its update mode. Nothing was changed.</source>
        <translation>L&apos;enregistreur n&apos;a pas de numéro de série : il ne pourrait pas être retrouvé après son mode de mise à jour. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>The firmware file %1 does not exist.</source>
        <translation>Le fichier de micrologiciel %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 is firmware of another logger model.</source>
        <translation>%1 est le micrologiciel d&apos;un autre modèle d&apos;enregistreur.</translation>
    </message>
    <message>
        <source>The firmware file %1 could not be converted.</source>
        <translation>Le fichier de micrologiciel %1 n&apos;a pas pu être converti.</translation>
    </message>
    <message>
        <source>%1 holds firmware for hardware version %2; this logger has hardware version %3.</source>
        <translation>%1 contient un micrologiciel pour la version matérielle %2 ; cet enregistreur a la version matérielle %3.</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>Attente du redémarrage de l&apos;enregistreur...</translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation>Préparer la mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>The backup file %1 could not be written.</source>
        <translation>Le fichier de sauvegarde %1 n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>Upload Firmware</source>
        <translation>Charger le micrologiciel</translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation>Redémarrer l&apos;enregistreur</translation>
    </message>
    <message>
        <source>The logger could not be switched to its update mode; the backup is kept in %1.</source>
        <translation>L&apos;enregistreur n&apos;a pas pu passer en mode mise à jour ; la sauvegarde est conservée dans %1.</translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation>Chargement du micrologiciel...</translation>
    </message>
    <message>
        <source>The clock command could not be written.</source>
        <translation>La commande d&apos;horloge n&apos;a pas pu être écrite.</translation>
    </message>
    <message>
        <source>Firmware upload failed: %1 The backup is kept in %2.</source>
        <translation>Échec du chargement du micrologiciel : %1 La sauvegarde est conservée dans %2.</translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation>Reconfiguration de l&apos;enregistreur...</translation>
    </message>
    <message>
        <source>The logger came back as another model; its configuration was not written back. The backup is kept in %1.</source>
        <translation>L&apos;enregistreur est revenu comme un autre modèle ; sa configuration n&apos;a pas été réécrite. La sauvegarde est conservée dans %1.</translation>
    </message>
    <message>
        <source>The backup file %1 could not be read back.</source>
        <translation>Le fichier de sauvegarde %1 n&apos;a pas pu être relu.</translation>
    </message>
    <message>
        <source>The logger left before its configuration was written back; the backup is kept in %1.</source>
        <translation>L&apos;enregistreur a été déconnecté avant que sa configuration soit réécrite ; la sauvegarde est conservée dans %1.</translation>
    </message>
    <message>
        <source>the fields of the logger PDF template were not found</source>
        <translation>les champs du modèle PDF de l&apos;enregistreur sont introuvables</translation>
    </message>
    <message>
        <source>the clock command could not be written</source>
        <translation>la commande d&apos;horloge n&apos;a pas pu être écrite</translation>
    </message>
    <message>
        <source>the data file header could not be written</source>
        <translation>l&apos;en-tête du fichier de données n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>the logger PDF could not be copied onto the volume</source>
        <translation>le PDF de l&apos;enregistreur n&apos;a pas pu être copié sur le volume</translation>
    </message>
    <message>
        <source>the command could not be written</source>
        <translation>la commande n&apos;a pas pu être écrite</translation>
    </message>
    <message>
        <source>the recording has no driver</source>
        <translation>l&apos;enregistrement n&apos;a pas de pilote</translation>
    </message>
    <message>
        <source>The configuration could not be written back: %1. The backup is kept in %2.</source>
        <translation>La configuration n&apos;a pas pu être réécrite : %1. La sauvegarde est conservée dans %2.</translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation>Mise à jour terminée...</translation>
    </message>
    <message>
        <source>Only a user with the configure right can upgrade firmware.</source>
        <translation>Seul un utilisateur ayant le droit de configurer peut mettre à jour le micrologiciel.</translation>
    </message>
</context>
<context>
    <name>CFirmwareImage</name>
    <message>
        <source>The firmware file %1 does not end with &quot;.hex&quot;.</source>
        <translation>Le fichier de micrologiciel %1 ne se termine pas par &quot;.hex&quot;.</translation>
    </message>
    <message>
        <source>Cannot read the firmware file %1.</source>
        <translation>Impossible de lire le fichier de micrologiciel %1.</translation>
    </message>
    <message>
        <source>The firmware file %1 does not end with the end record.</source>
        <translation>Le fichier de micrologiciel %1 ne se termine pas par l&apos;enregistrement de fin.</translation>
    </message>
    <message>
        <source>Line %1 of the firmware file %2 is not a HEX record.</source>
        <translation>La ligne %1 du fichier de micrologiciel %2 n&apos;est pas un enregistrement HEX.</translation>
    </message>
    <message>
        <source>Line %1 of the firmware file %2 has a wrong checksum.</source>
        <translation>La ligne %1 du fichier de micrologiciel %2 a une somme de contrôle erronée.</translation>
    </message>
    <message>
        <source>%1 is not a firmware image for this logger: %2 bytes instead of %3.</source>
        <translation>%1 n&apos;est pas une image de micrologiciel pour cet enregistreur : %2 octets au lieu de %3.</translation>
    </message>
    <message>
        <source>The firmware image %1 is damaged: checksum %2 instead of %3.</source>
        <translation>L&apos;image de micrologiciel %1 est endommagée : somme de contrôle %2 au lieu de %3.</translation>
    </message>
    <message>
        <source>%1 is neither a &quot;.hex&quot; nor a &quot;.vkx&quot; firmware file.</source>
        <translation>%1 n&apos;est ni un fichier de micrologiciel &quot;.hex&quot; ni un fichier &quot;.vkx&quot;.</translation>
    </message>
    <message>
        <source>Cannot write the firmware image %1: %2</source>
        <translation>Impossible d&apos;écrire l&apos;image de micrologiciel %1 : %2</translation>
    </message>
    <message>
        <source>Cannot read the firmware image %1.</source>
        <translation>Impossible de lire l&apos;image du micrologiciel %1.</translation>
    </message>
</context>
<context>
    <name>CHomeWebView</name>
    <message>
        <source>The %1 home page cannot be reached</source>
        <translation>La page d&apos;accueil de %1 est inaccessible</translation>
    </message>
    <message>
        <source>The page %1 could not be loaded. Check the connection of this computer to the Internet, then try again.</source>
        <translation>La page %1 n&apos;a pas pu être chargée. Vérifiez la connexion de cet ordinateur à Internet, puis réessayez.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
</context>
<context>
    <name>CItalianTimeZone</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>Make sure to choose the correct local time zone.</source>
        <translation>Veillez à choisir le bon fuseau horaire local.</translation>
    </message>
    <message>
        <source>To change the time zone, go to the &quot;Preferences&quot;</source>
        <translation>Pour changer de fuseau horaire, allez dans &quot;Préférences&quot;</translation>
    </message>
    <message>
        <source>Only an administrator can change the time zone in the &quot;Preferences&quot;.</source>
        <translation>Seul un administrateur peut changer le fuseau horaire dans &quot;Préférences&quot;.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
</context>
<context>
    <name>CLcdMenu</name>
    <message>
        <source>LCD Menu</source>
        <translation>Menu LCD</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Valeur actuelle</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmes</translation>
    </message>
    <message>
        <source># Records</source>
        <translation>Nb de mesures</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Date / heure</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Pile</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>N° de série</translation>
    </message>
    <message>
        <source>Start / Stop</source>
        <translation>Marche / arrêt</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation>Options LCD</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>Afficher les alarmes</translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation>Alterner temp./hum.</translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation>Hum. grand / temp. petit</translation>
    </message>
    <message>
        <source>Show Temp./30s</source>
        <translation>Afficher temp./30 s</translation>
    </message>
    <message>
        <source>PDF Ranges</source>
        <translation>Plages PDF</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Complète</translation>
    </message>
    <message>
        <source>Auto.</source>
        <translation>Auto.</translation>
    </message>
    <message>
        <source>Set Max / Min</source>
        <translation>Définir max. / min.</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>The settings file %1 is damaged and could not be read. It is not used.</source>
        <translation>Le fichier de paramètres %1 est endommagé et n&apos;a pas pu être lu. Il n&apos;est pas utilisé.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged and could not be read. It was kept as %2 and is not used.</source>
        <translation>Le fichier de paramètres %1 est endommagé et n&apos;a pas pu être lu. Il a été conservé sous %2 et n&apos;est pas utilisé.</translation>
    </message>
    <message>
        <source>Reload Logger: </source>
        <translation>Recharger l&apos;enregistreur : </translation>
    </message>
    <message>
        <source>Refused firmware file name: %1</source>
        <translation>Nom de fichier de micrologiciel refusé : %1</translation>
    </message>
    <message>
        <source>The firmware list on the server names no valid file.</source>
        <translation>La liste des micrologiciels du serveur ne nomme aucun fichier valide.</translation>
    </message>
    <message>
        <source>Calibration coefficients could not be fetched from the server: %1</source>
        <translation>Les coefficients d&apos;étalonnage n&apos;ont pas pu être récupérés sur le serveur : %1</translation>
    </message>
    <message>
        <source>Calibration Certificate update failed: %1</source>
        <translation>Échec de la mise à jour du certificat d&apos;étalonnage : %1</translation>
    </message>
    <message>
        <source>Calibration file not found on the server.</source>
        <translation>Fichier d&apos;étalonnage introuvable sur le serveur.</translation>
    </message>
    <message>
        <source>Calibration file could not be fetched from the server: %1</source>
        <translation>Le fichier d&apos;étalonnage n&apos;a pas pu être récupéré sur le serveur : %1</translation>
    </message>
    <message>
        <source>The firmware list could not be fetched from the server: %1</source>
        <translation>La liste des micrologiciels n&apos;a pas pu être récupérée sur le serveur : %1</translation>
    </message>
    <message>
        <source>Upgrade information not found on the server:</source>
        <translation>Informations de mise à jour introuvables sur le serveur :</translation>
    </message>
    <message>
        <source>The calibration coefficients from the server do not fit this logger.</source>
        <translation>Les coefficients d&apos;étalonnage du serveur ne correspondent pas à cet enregistreur.</translation>
    </message>
    <message>
        <source>New calibration coeficient have been downloaded and will be transfered into the uKeg during the next configuration.
</source>
        <translation>De nouveaux coefficients d&apos;étalonnage ont été téléchargés et seront transférés dans le uKeg lors de la prochaine configuration.
</translation>
    </message>
    <message>
        <source>The new calibration date is: %1
</source>
        <translation>La nouvelle date d&apos;étalonnage est : %1
</translation>
    </message>
    <message>
        <source>The due calibration date is: %1</source>
        <translation>La date du prochain étalonnage est : %1</translation>
    </message>
    <message>
        <source>Calibration Certificate Description updated:</source>
        <translation>Description du certificat d&apos;étalonnage mise à jour :</translation>
    </message>
    <message>
        <source>Calibration Certificate Dates updated:</source>
        <translation>Dates du certificat d&apos;étalonnage mises à jour :</translation>
    </message>
    <message>
        <source>The firmware file could not be written: %1</source>
        <translation>Le fichier de micrologiciel n&apos;a pas pu être écrit : %1</translation>
    </message>
    <message>
        <source>The firmware file could not be downloaded: %1</source>
        <translation>Le fichier de micrologiciel n&apos;a pas pu être téléchargé : %1</translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation>Cette nouvelle version est disponible : </translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation>Voulez-vous faire cette mise à jour ?</translation>
    </message>
    <message>
        <source>This application is up to date: </source>
        <translation>Cette application est à jour : </translation>
    </message>
    <message>
        <source>Files have successfully been saved:</source>
        <translation>Fichiers enregistrés avec succès :</translation>
    </message>
    <message>
        <source>The data file %1 is damaged: its header is not that of this logger model. The logger was not downloaded.</source>
        <translation>Le fichier de données %1 est endommagé : son en-tête n&apos;est pas celui de ce modèle d&apos;enregistreur. L&apos;enregistreur n&apos;a pas été téléchargé.</translation>
    </message>
    <message>
        <source>The data file %1 cannot be read. The logger was not downloaded.</source>
        <translation>Le fichier de données %1 ne peut pas être lu. L&apos;enregistreur n&apos;a pas été téléchargé.</translation>
    </message>
    <message>
        <source>The logger was removed before its data file %1 was read. Nothing was downloaded.</source>
        <translation>L&apos;enregistreur a été retiré avant la lecture de son fichier de données %1. Rien n&apos;a été téléchargé.</translation>
    </message>
    <message>
        <source>The calibration file of %1 was not taken: another recording is current now.</source>
        <translation>Le fichier d&apos;étalonnage de %1 n&apos;a pas été pris : un autre enregistrement est maintenant sélectionné.</translation>
    </message>
    <message>
        <source>The export holds the recordings of the model of %1 only. Left out: %2</source>
        <translation>L&apos;export ne contient que les enregistrements du modèle de %1. Omis : %2</translation>
    </message>
    <message>
        <source>The data file %1 is shorter than its header, perhaps still being written: it will be read again. Nothing was downloaded yet.</source>
        <translation>Le fichier de données %1 est plus court que son en-tête, peut-être encore en cours d&apos;écriture : il sera relu. Rien n&apos;a encore été téléchargé.</translation>
    </message>
    <message>
        <source>The multi-logger report holds the multi-sensor LCD recordings only. Left out: %1</source>
        <translation>Le rapport multi-enregistreurs ne contient que les enregistrements des LCD multi-capteurs. Omis : %1</translation>
    </message>
    <message>
        <source>The report holds the recording of %1 only. Left out: %2</source>
        <translation>Le rapport ne contient que l&apos;enregistrement de %1. Omis : %2</translation>
    </message>
    <message>
        <source>A change of a record was cut by the end of the program: %1</source>
        <translation>Une modification d'un enregistrement a été interrompue par la fin du programme : %1</translation>
    </message>
    <message>
        <source>The automatic save could not write these files of %1:</source>
        <translation>L’enregistrement automatique n’a pas pu écrire ces fichiers de %1 :</translation>
    </message>
</context>
<context>
    <name>CMessage</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Texte</translation>
    </message>
</context>
<context>
    <name>CPass</name>
    <message>
        <source>No Password</source>
        <translation>Pas de mot de passe</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Définir le mot de passe</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation>Saisir le nouveau mot de passe</translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation>Saisir à nouveau le nouveau mot de passe</translation>
    </message>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation>Longueur maximale du mot de passe : 16 caractères</translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <source>This logger / file is password protected.</source>
        <translation>Cet enregistreur / ce fichier est protégé par mot de passe.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Next attempt possible in %1 s.</source>
        <translation>Prochaine tentative possible dans %1 s.</translation>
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
        <translation>Écoulé</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Fichier créé le :</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Série capteur :</translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation>Rapport qualité                  Fichier créé le :</translation>
    </message>
    <message>
        <source>Quelvo Virus Heat Treat Protocol    File Created:</source>
        <translation>Protocole Quelvo de traitement thermique antiviral    Fichier créé :</translation>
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
        <translation>L&apos;ancien fichier %1 ne peut pas être supprimé.</translation>
    </message>
    <message>
        <source>No single-sensor LCD logger to write a template for.</source>
        <translation>Aucun enregistreur LCD à capteur unique pour lequel écrire un modèle.</translation>
    </message>
    <message>
        <source>The logger&apos;s range %1 to %2 is damaged: no template written.</source>
        <translation>La plage %1 à %2 de l&apos;enregistreur est endommagée : aucun modèle écrit.</translation>
    </message>
    <message>
        <source>The PDF library cannot start a document.</source>
        <translation>La bibliothèque PDF ne peut pas créer de document.</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Paramètre non défini</translation>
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
        <translation>Nom de l&apos;appareil :</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Type d&apos;appareil :</translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation>Enregistreur réutilisable</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Numéro de série :</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Fuseau horaire</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Version microlog. :</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Numéro de trajet :</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Trajets restants :</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Version logiciel :</translation>
    </message>
    <message>
        <source>Conf. Trip Dur.:</source>
        <translation>Durée trajet conf. :</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Unité temp. :</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>Plage temp. :</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>de %1 à %2</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Pile :</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Nombre de mesures :</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Intervalle mesure :</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Délai démarrage :</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Heure de début :</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Heure de fin :</translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation>Configuré par :</translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation>Configuré le :</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Spécification &amp; configuration</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Consécutif</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Out of Spec.</source>
        <translation>Hors spéc.</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>non défini</translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation>État des alarmes/statistiques</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmes (temps au-dessus / au-dessous des seuils)</translation>
    </message>
    <message>
        <source>Summary / Statistics         File Created at:</source>
        <translation>Résumé / statistiques         Fichier créé le :</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Température max. :</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Statut :</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Température min. :</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Durée du trajet :</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Température moy. :</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Temps conforme :</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Temp. cinétique moy. :</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Démarré le :</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Signets actifs :</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Arrêté le :</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Démarré par :</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Mémoire utilisée :</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Arrêté par :</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Date d&apos;étalonnage :</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>Prochain étalonnage :</translation>
    </message>
    <message>
        <source>This uKeg with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a resolution of 0.01°C (°F) has been calibrated for temperature in Brelvana Recorders Calibration Chamber.</source>
        <translation>Ce uKeg, d&apos;une exactitude de +/-0,5°C de -40°C à -10°C, +/-0,3°C de -10°C à 80°C (+/-0,9°F de -40°F à 14°F, +/-0,6°F de 14°F à 176°F) et d&apos;une résolution de 0,01°C (°F), a été étalonné en température dans l&apos;enceinte d&apos;étalonnage de Brelvana Recorders.</translation>
    </message>
    <message>
        <source>This v7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Ce v7Lcd, d&apos;une exactitude de +/-0,3°C de -40°C à +80°C (+/-0,6°F de -40°F à +176°F) et d&apos;une résolution de 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This v7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quelvo.</source>
        <translation>Ce v7Lcd, d&apos;une exactitude de +/-0,3°C de -40°C à +80°C (+/-0,6°F de -40°F à +176°F) et d&apos;une résolution de 0,01°C (°F), a été étalonné dans l&apos;enceinte d&apos;étalonnage de Quelvo.</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>L&apos;équipement de référence utilisé est raccordé au National Institute of Standards and Technology. Appareil :</translation>
    </message>
    <message>
        <source>The logger PDF template %1 cannot be written.</source>
        <translation>Le modèle PDF d&apos;enregistreur %1 ne peut pas être écrit.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Lumière (lux)</translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation>Humidité %R.H.</translation>
    </message>
    <message>
        <source>Cycle start:</source>
        <translation>Début du cycle :</translation>
    </message>
    <message>
        <source>Cycle end:</source>
        <translation>Fin du cycle :</translation>
    </message>
    <message>
        <source>Duration cycle:</source>
        <translation>Durée du cycle :</translation>
    </message>
    <message>
        <source># Loggers:</source>
        <translation>Nb d&apos;enregistreurs :</translation>
    </message>
    <message>
        <source>[RGB1.0,0.0,0.0]Highest:</source>
        <translation>[RGB1.0,0.0,0.0]Plus haut :</translation>
    </message>
    <message>
        <source>[RGB0.0,0.0,1.0]Lowest:</source>
        <translation>[RGB0.0,0.0,1.0]Plus bas :</translation>
    </message>
    <message>
        <source>Hot &amp; Cold spots</source>
        <translation>Points chauds &amp; froids</translation>
    </message>
    <message>
        <source>High &amp; Low spots</source>
        <translation>Points hauts &amp; bas</translation>
    </message>
    <message>
        <source>This report was generated using the following raw dataset:</source>
        <translation>Ce rapport a été généré à partir du jeu de données brutes suivant :</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>Fichier créé par :</translation>
    </message>
    <message>
        <source>This v7Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a resolution of 0.01°C (°F).</source>
        <translation>Ce v7Lcd a une exactitude de ±0,2°C de -40°C à +80°C et une résolution de 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This v7Lcd has an accuracy of ±0.3°C from -40°C to +130°C.</source>
        <translation>Ce v7Lcd a une exactitude de ±0,3°C de -40°C à +130°C.</translation>
    </message>
    <message>
        <source>This v7Lcd has an accuracy of ±0.3°C from -40°C to +80°C.</source>
        <translation>Ce v7Lcd a une exactitude de ±0,3°C de -40°C à +80°C.</translation>
    </message>
    <message>
        <source>This v7Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH.</source>
        <translation>Ce v7Lcd a une exactitude de ±2,0%RH de 0%RH à 90%RH.</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology.</source>
        <translation>L&apos;équipement de référence utilisé est raccordé au National Institute of Standards and Technology.</translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation>Usage unique temp. int.</translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation>Réutilisable temp./hum.</translation>
    </message>
    <message>
        <source>Multi-use Ext.Temp.</source>
        <translation>Réutilisable temp. ext.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp.</source>
        <translation>Réutilisable temp. int.</translation>
    </message>
    <message>
        <source>Multi-use High Temp.</source>
        <translation>Réutilisable haute temp.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp/Hum</source>
        <translation>Réutilisable temp./hum. int.</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Multiple</translation>
    </message>
    <message>
        <source>This v7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been tested in the environmental chamber of Quelvo.</source>
        <translation>Ce v7Lcd, d&apos;une exactitude de +/-0,3°C de -40°C à +80°C (+/-0,6°F de -40°F à +176°F) et d&apos;une résolution de 0,01°C (°F), a été testé dans l&apos;enceinte climatique de Quelvo.</translation>
    </message>
    <message>
        <source>This v7Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Ce v7Lcd a une exactitude de +/-0,3°C de -40°C à +80°C (+/-0,6°F de -40°F à +176°F) et une résolution de 0,01°C (°F).</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>Délai de démarrage en cours</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Démarrage programmé</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Pile faible</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Mémoire pleine</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>Nb de mesures atteint</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialisation</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Arrêt programmé</translation>
    </message>
    <message>
        <source>Time/Date (dd/mm/yy)</source>
        <translation>Heure/date (jj/mm/aa)</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>Nb de lectures</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notes :</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Température externe</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Température ambiante</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>heure d&apos;été</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>Hum.</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Humidité max. :</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Humidité min. :</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Humidité moy. :</translation>
    </message>
    <message>
        <source>This v7Lcd with an accuracy of +/-0.2°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quelvo.</source>
        <translation>Ce v7Lcd, d&apos;une exactitude de +/-0,2°C de -40°C à +80°C (+/-0,6°F de -40°F à +176°F) et d&apos;une résolution de 0,01°C (°F), a été étalonné dans l&apos;enceinte d&apos;étalonnage de Quelvo.</translation>
    </message>
    <message>
        <source>Statement of accuracy: </source>
        <translation>Déclaration d&apos;exactitude : </translation>
    </message>
    <message>
        <source>This v7Mu with a Typ. temperature accuracy +/-0.2°C from -40°C to +80°C (-40°F to +176°F), Response time (T63%) 2s and a resolution of 0.01°C (°F).</source>
        <translation>Ce v7Mu, d&apos;une exactitude typique en température de +/-0,2°C de -40°C à +80°C (-40°F à +176°F), d&apos;un temps de réponse (T63%) de 2 s et d&apos;une résolution de 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This v7Mu has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Ce v7Mu a une exactitude de +/-0,3°C de -40°C à +80°C (+/-0,6°F de -40°F à +176°F) et une résolution de 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This v7Lcd with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Ce v7Lcd, d&apos;une exactitude typique en humidité relative de 1,8 %RH de 0 à 100%RH, d&apos;un temps de réponse (T63%) de 4 s et d&apos;une résolution de 0,01 %RH.</translation>
    </message>
    <message>
        <source>This v7Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quelvo.</source>
        <translation>Ce v7Mu, d&apos;une exactitude de +/-0,3°C de -40°C à +80°C (+/-0,6°F de -40°F à +176°F) et d&apos;une résolution de 0,01°C (°F), a été étalonné dans l&apos;enceinte d&apos;étalonnage de Quelvo.</translation>
    </message>
    <message>
        <source>This v7HT with an accuracy of +/-0.2°C from -40°C to +125°C (-40°F to +257°F) and a resolution of 0.01°C (°F).</source>
        <translation>Ce v7HT, d&apos;une exactitude de +/-0,2°C de -40°C à +125°C (-40°F à +257°F) et d&apos;une résolution de 0,01°C (°F).</translation>
    </message>
    <message>
        <source>This v7MuH with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Ce v7MuH, d&apos;une exactitude typique en humidité relative de 1,8 %RH de 0 à 100%RH, d&apos;un temps de réponse (T63%) de 4 s et d&apos;une résolution de 0,01 %RH.</translation>
    </message>
    <message>
        <source>This v7Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Ce v7Mu, d&apos;une exactitude de +/-0,3°C de -40°C à +80°C (+/-0,6°F de -40°F à +176°F) et d&apos;une résolution de 0,01°C (°F).</translation>
    </message>
    <message>
        <source>Internal:</source>
        <translation>Interne :</translation>
    </message>
    <message>
        <source>External:</source>
        <translation>Externe :</translation>
    </message>
</context>
<context>
    <name>CPlot</name>
    <message>
        <source>%1: %2</source>
        <comment>legend entry: recording, channel</comment>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>No readings: %1</source>
        <translation>Aucune mesure : %1</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Température externe</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Température interne</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>Humidité interne (%RH)</translation>
    </message>
    <message>
        <source>Internal Light (Lux)</source>
        <translation>Lumière interne (lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Température ambiante</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Date &amp; heure</translation>
    </message>
    <message>
        <source>External Temperature (°C)</source>
        <translation>Température externe (°C)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Température (°C)</translation>
    </message>
    <message>
        <source>Humidity (%RH)</source>
        <translation>Humidité (%RH)</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Lumière (lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature (°C)</source>
        <translation>Température ambiante (°C)</translation>
    </message>
</context>
<context>
    <name>CProduction</name>
    <message>
        <source>Wait for Barcode Serial #</source>
        <translation>Attente du n° de série (code-barres)</translation>
    </message>
    <message>
        <source>Stop v7LcdSu...</source>
        <translation>Arrêt du v7LcdSu...</translation>
    </message>
    <message>
        <source>Stop v7LcdMu...</source>
        <translation>Arrêt du v7LcdMu...</translation>
    </message>
    <message>
        <source>Stop v7Mu...</source>
        <translation>Arrêt du v7Mu...</translation>
    </message>
    <message>
        <source>Save VTD</source>
        <translation>Enregistrer VTD</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Enregistrer TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Enregistrer CSV</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>Enregistrer le PDF de l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Enregistrer PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Enregistrer JPG</translation>
    </message>
    <message>
        <source>Read Sensor</source>
        <translation>Lire le capteur</translation>
    </message>
    <message>
        <source>Check Version</source>
        <translation>Vérifier la version</translation>
    </message>
    <message>
        <source>Check Version: ERROR</source>
        <translation>Vérifier la version : ERREUR</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Mettre à jour le micrologiciel</translation>
    </message>
    <message>
        <source>Get Calibration adjustent settings from Server</source>
        <translation>Récupérer les réglages d&apos;ajustage d&apos;étalonnage sur le serveur</translation>
    </message>
    <message>
        <source>ERROR: Calibration file could not be fetched from the server: %1</source>
        <translation>ERREUR : le fichier d&apos;étalonnage n&apos;a pas pu être récupéré sur le serveur : %1</translation>
    </message>
    <message>
        <source>ERROR: Calibration file not found...</source>
        <translation>ERREUR : fichier d&apos;étalonnage introuvable...</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Récupérer les dates d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Turn OFF Logger</source>
        <translation>Éteindre l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Vérifier l&apos;historique</translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C
This logger is not configured !!!</source>
        <translation>ERREUR de température = %1°C
Cet enregistreur n&apos;est pas configuré !!!</translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C</source>
        <translation>ERREUR de température = %1°C</translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%
This logger is not configured !!!</source>
        <translation>ERREUR d&apos;humidité = %1%
Cet enregistreur n&apos;est pas configuré !!!</translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%</source>
        <translation>ERREUR d&apos;humidité = %1%</translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time=%1
is wrong: %2sec.</source>
        <translation>Date et heure de l&apos;enregistreur = %1
erronées : %2 s.</translation>
    </message>
    <message>
        <source>Logger Type Error. Template=%1</source>
        <translation>Erreur de type d&apos;enregistreur. Modèle = %1</translation>
    </message>
    <message>
        <source>Load Template: </source>
        <translation>Charger le modèle : </translation>
    </message>
    <message>
        <source>Configure Logger</source>
        <translation>Configurer l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Double Check...</source>
        <translation>Double contrôle...</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Terminé...</translation>
    </message>
    <message>
        <source>ERROR: Calibration file not taken...</source>
        <translation>ERREUR : fichier d&apos;étalonnage non pris...</translation>
    </message>
    <message>
        <source>The production limit &quot;%1&quot; is not a number: set the limits again in the production tab.</source>
        <translation>La limite de production &quot;%1&quot; n&apos;est pas un nombre : saisissez à nouveau les limites dans l&apos;onglet Production.</translation>
    </message>
    <message>
        <source>ERROR: The serial number %1 could not be stored, so it was not used: %2</source>
        <translation>ERREUR : le numéro de série %1 n&apos;a pas pu être enregistré, il n&apos;a donc pas été utilisé : %2</translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation>Paramètres par défaut</translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation>Dossier principal</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation>Créer un sous-dossier par :</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation>Date (aaaammjj)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nom de l&apos;appareil</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Set file name after separator &apos;|&apos;</source>
        <translation>Nom du fichier après le séparateur &apos;|&apos;</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Fuseau horaire :</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Heure de l&apos;Est - Ontario &amp;amp; Québec - la plupart des lieux&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation>Heure actuelle au lieu indiqué :</translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation>Unité de température :</translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation>Séparateur CSV Excel :</translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation>Décimale Excel :</translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>Énergie d&apos;activation MKT (kJ/mol) :</translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation>Délai du bouton de démarrage (s)</translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation>Son activé</translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation>Désactiver la mise à jour auto.</translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation>À la détection d&apos;un enregistreur</translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation>Onglet affiché</translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation>Ajouter la date et l&apos;heure au nom du fichier.</translation>
    </message>
    <message>
        <source>Save VTD</source>
        <translation>Enregistrer VTD</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Enregistrer TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Enregistrer CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Enregistrer PDF</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>Ouvrir PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Enregistrer JPG</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Enregistreur</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>Rechargement auto.</translation>
    </message>
    <message>
        <source>Beep Button</source>
        <translation>Bip bouton</translation>
    </message>
    <message>
        <source>Beep Alarm</source>
        <translation>Bip alarme</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation>Couleur / épaisseur / thèmes</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Courbe</translation>
    </message>
    <message>
        <source>Curve #2</source>
        <translation>Courbe n° 2</translation>
    </message>
    <message>
        <source>Very high alarm</source>
        <translation>Alarme très haute</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>Alarme haute</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>Alarme basse</translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation>Alarme très basse</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation>Zoom ajusté à l&apos;écran</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Afficher le titre</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Afficher les statistiques</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Afficher le tableau des statistiques</translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation>Afficher les légendes</translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation>Numéro de série (multi-liaison)</translation>
    </message>
    <message>
        <source>Style Lines</source>
        <translation>Style lignes</translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation>Style rempli</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation>Options des données :</translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation>Ajouter les spécifications</translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation>Ajouter les alarmes</translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation>Ajouter les statistiques</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>Ajouter les données</translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation>Sans couleurs</translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation>Texte coloré</translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation>Fond coloré</translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation>Synchro multi-liaison sur date et heure</translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation>Synchro multi-liaison depuis la première mesure</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation>Couleur / épaisseur PDF</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>Plages X &amp;&amp; Y du PDF</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Température interne</translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation>Plage manuelle</translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation>Reprendre la plage du graphique</translation>
    </message>
    <message>
        <source>X Start</source>
        <translation>Début X</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>X End</source>
        <translation>Fin X</translation>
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
        <translation>Humidité</translation>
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
        <translation>Options PDF.</translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation>Ajouter les données dans les PDF générés par cette application</translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation>Ouvrir le PDF une fois créé</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation>Mode données brutes</translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>T. int.=ajustée / T. ext.=brute</translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation>Forcer LCD allumé</translation>
    </message>
    <message>
        <source>Calibration As Found (save calibration file in dAV Path)</source>
        <translation>Étalonnage avant ajustage (fichier d&apos;étalonnage enregistré dans le chemin dAV)</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Utilisateur / admin</translation>
    </message>
    <message>
        <source>User / Admin settings path</source>
        <translation>Chemin des paramètres utilisateur / admin</translation>
    </message>
    <message>
        <source>Local machine</source>
        <translation>Machine locale</translation>
    </message>
    <message>
        <source>Remote path</source>
        <translation>Chemin distant</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Chemin :</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation>Adresse du serveur CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation>Nom d&apos;utilisateur FTP CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation>Mot de passe FTP CalCert</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Profils</translation>
    </message>
    <message>
        <source>Profiles Edit</source>
        <translation>Modifier les profils</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID :</translation>
    </message>
    <message>
        <source>Template file:</source>
        <translation>Fichier modèle :</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Tout exporter</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Tout importer</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Heure d&apos;été</translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation>Heure actuelle au lieu indiqué : </translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Lieu :</translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation>Heure d&apos;été</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Température externe</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Dossier principal</translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation>Veuillez redémarrer l&apos;application.</translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation>%1 Chemin d&apos;étalonnage</translation>
    </message>
    <message>
        <source>%1 User / Admin Path</source>
        <translation>%1 Chemin utilisateur / admin</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Ouvrir un fichier modèle</translation>
    </message>
    <message>
        <source>Save Profiles</source>
        <translation>Enregistrer les profils</translation>
    </message>
    <message>
        <source>The profiles could not be saved to %1: %2</source>
        <translation>Les profils n&apos;ont pas pu être enregistrés dans %1 : %2</translation>
    </message>
    <message>
        <source>Open Profiles</source>
        <translation>Ouvrir des profils</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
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
        <translation>Par défaut</translation>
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
        <translation>T. interne</translation>
    </message>
    <message>
        <source>External T.</source>
        <translation>T. externe</translation>
    </message>
    <message>
        <source>Ambient T.</source>
        <translation>T. ambiante</translation>
    </message>
    <message>
        <source>Internal R.H.%</source>
        <translation>H.R. interne %</translation>
    </message>
    <message>
        <source>Internal Lux</source>
        <translation>Lux interne</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Écoulé</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation>Alarme très haute :</translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>Très haute, délai consécutif avant alarme :</translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation>Très haute, délai total avant alarme :</translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation>Très haute, hors spécification :</translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation>Alarme haute :</translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation>Haute, délai consécutif avant alarme :</translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation>Haute, délai total avant alarme :</translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation>Haute, hors spécification :</translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation>Alarme basse :</translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation>Basse, délai consécutif avant alarme :</translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation>Basse, délai total avant alarme :</translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation>Basse, hors spécification :</translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation>Alarme très basse :</translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>Très basse, délai consécutif avant alarme :</translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation>Très basse, délai total avant alarme :</translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation>Très basse, hors spécification :</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmes (temps au-dessus / au-dessous des seuils)</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Heure d&apos;été</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>Paramètre non défini</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nom de l&apos;appareil :</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Numéro de série :</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Fuseau horaire :</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Version microlog. :</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Numéro de trajet :</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Trajets restants :</translation>
    </message>
    <message>
        <source>Multiple:</source>
        <translation>Multiple :</translation>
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
        <translation>Unité temp. :</translation>
    </message>
    <message>
        <source>Hum. Unit:</source>
        <translation>Unité hum. :</translation>
    </message>
    <message>
        <source>Lux Unit:</source>
        <translation>Unité lux :</translation>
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
        <translation>Plage temp. :</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Plage hum. :</translation>
    </message>
    <message>
        <source>Light Range:</source>
        <translation>Plage lumière :</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Pile :</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Nombre de mesures :</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Intervalle mesure :</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Délai démarrage :</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Heure de début :</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Heure de fin :</translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation>Durée d&apos;enregistrement :</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Prochain étalonnage :</translation>
    </message>
    <message>
        <source>Adjusted Calibration:</source>
        <translation>Étalonnage ajusté :</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Spécification &amp; configuration</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Démarrage programmé</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Pile faible</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Mémoire pleine</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>Nb de mesures atteint</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialisation</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Arrêt programmé</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>Délai de démarrage en cours</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Température max. :</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Température min. :</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Température moy. :</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>Température cinétique moyenne :</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Signets actifs :</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Démarré par :</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Arrêté par :</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Statut :</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Durée du trajet :</translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation>Temps conforme aux spécifications :</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Démarré le :</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Arrêté le :</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Mémoire utilisée :</translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation>Téléchargé le :</translation>
    </message>
    <message>
        <source>F0:</source>
        <translation>F0 :</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Série capteur :</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Date d&apos;étalonnage :</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>Compteur :</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Résumé / statistiques</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>non défini</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>de %1 à %2</translation>
    </message>
</context>
<context>
    <name>CTemplateButton</name>
    <message>
        <source>Template #</source>
        <translation>Modèle n°</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texte :</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Image :</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Modèle :</translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation>Modèle n° %1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Ouvrir un fichier</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Ouvrir un fichier modèle</translation>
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
        <translation>Le fichier des utilisateurs ne peut pas être lu.</translation>
    </message>
    <message>
        <source>%1 - User: %2
</source>
        <translation>%1 - Utilisateur : %2
</translation>
    </message>
    <message>
        <source>You were logged out: your account was removed.</source>
        <translation>Vous avez été déconnecté : votre compte a été supprimé.</translation>
    </message>
    <message>
        <source>You were logged out: your account was made inactive.</source>
        <translation>Vous avez été déconnecté : votre compte a été désactivé.</translation>
    </message>
    <message>
        <source>You were logged out: your account has expired.</source>
        <translation>Vous avez été déconnecté : votre compte a expiré.</translation>
    </message>
    <message>
        <source>%1 holds files that no backup writes: %2. Nothing was restored.</source>
        <translation>%1 contient des fichiers qu&apos;aucune sauvegarde n&apos;écrit : %2. Rien n&apos;a été restauré.</translation>
    </message>
    <message>
        <source>%1 holds no check file &quot;check.txt&quot;: it is no backup. Nothing was restored.</source>
        <translation>%1 ne contient pas de fichier de contrôle &quot;check.txt&quot; : ce n&apos;est pas une sauvegarde. Rien n&apos;a été restauré.</translation>
    </message>
    <message>
        <source>The files of %1 hold more than a user folder can: nothing was restored.</source>
        <translation>Les fichiers de %1 dépassent ce qu&apos;un dossier utilisateur peut contenir : rien n&apos;a été restauré.</translation>
    </message>
    <message>
        <source>The files of %1 do not match its check file &quot;check.txt&quot;: the backup is damaged or was changed. Nothing was restored.</source>
        <translation>Les fichiers de %1 ne correspondent pas à son fichier de contrôle &quot;check.txt&quot; : la sauvegarde est endommagée ou a été modifiée. Rien n&apos;a été restauré.</translation>
    </message>
    <message>
        <source>%1 is in use by another window and was not replaced: nothing was restored.</source>
        <translation>%1 est utilisé par une autre fenêtre et n&apos;a pas été remplacé : rien n&apos;a été restauré.</translation>
    </message>
    <message>
        <source>Failed logins cannot be counted in %1: they are counted in %2 on this computer.</source>
        <translation>Les échecs de connexion ne peuvent pas être comptés dans %1 : ils sont comptés dans %2 sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Failed attempts are being counted by another window, program or account (%1): this attempt was not checked. Try again in a moment.</source>
        <translation>Les tentatives échouées sont en train d&apos;être comptées par une autre fenêtre, un autre programme ou un autre compte (%1) : cette tentative n&apos;a pas été vérifiée. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>This attempt was not checked: %1</source>
        <translation>Cette tentative n&apos;a pas été vérifiée : %1</translation>
    </message>
    <message>
        <source>The user folder %1 was moved or replaced while it was restored: nothing was restored.</source>
        <translation>Le dossier utilisateur %1 a été déplacé ou remplacé pendant la restauration : rien n&apos;a été restauré.</translation>
    </message>
    <message>
        <source>The user folder %1 cannot be opened (%2): nothing was restored.</source>
        <translation>Le dossier utilisateur %1 ne peut pas être ouvert (%2) : rien n&apos;a été restauré.</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2): nothing was restored.</source>
        <translation>%1 ne peut pas être lu (%2) : rien n&apos;a été restauré.</translation>
    </message>
    <message>
        <source>%1 changed while it was restored: nothing was restored.</source>
        <translation>%1 a changé pendant la restauration : rien n&apos;a été restauré.</translation>
    </message>
    <message>
        <source>administrator</source>
        <translation>administrateur</translation>
    </message>
    <message>
        <source>viewer</source>
        <translation>consultation</translation>
    </message>
    <message>
        <source>download</source>
        <translation>téléchargement</translation>
    </message>
    <message>
        <source>configure</source>
        <translation>configuration</translation>
    </message>
    <message>
        <source>no rights</source>
        <translation>aucun droit</translation>
    </message>
    <message>
        <source>removed</source>
        <translation>supprimé</translation>
    </message>
    <message>
        <source>active</source>
        <translation>actif</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>inactif</translation>
    </message>
    <message>
        <source>account added: %1 (%2)</source>
        <translation>compte ajouté : %1 (%2)</translation>
    </message>
    <message>
        <source>account removed: %1</source>
        <translation>compte supprimé : %1</translation>
    </message>
    <message>
        <source>rights %1 -&gt; %2</source>
        <translation>droits %1 -&gt; %2</translation>
    </message>
    <message>
        <source>password replaced</source>
        <translation>mot de passe remplacé</translation>
    </message>
    <message>
        <source>previous password replaced</source>
        <translation>mot de passe précédent remplacé</translation>
    </message>
    <message>
        <source>account changed: %1 (%2)</source>
        <translation>compte modifié : %1 (%2)</translation>
    </message>
    <message>
        <source>no account changed</source>
        <translation>aucun compte modifié</translation>
    </message>
    <message>
        <source>%1 more up to &quot;%2&quot;</source>
        <translation>%1 de plus jusqu&apos;à « %2 »</translation>
    </message>
    <message>
        <source>%1 holds no active administrator who could log in: nothing was restored.</source>
        <translation>%1 ne contient aucun administrateur actif pouvant se connecter : rien n&apos;a été restauré.</translation>
    </message>
    <message>
        <source>Day restored from the backup folder %1: the entries after this one are its copy there</source>
        <translation>Jour restauré depuis le dossier de sauvegarde %1 : les entrées après celle-ci en sont la copie</translation>
    </message>
    <message>
        <source>Entries restored from the backup folder %1: the entries after this one are from its copy there</source>
        <translation>Entrées restaurées depuis le dossier de sauvegarde %1 : les entrées après celle-ci proviennent de sa copie</translation>
    </message>
    <message>
        <source>%1 extended from its copy (%2 bytes, SHA-256 %3) by %4 entries, after an entry that says they were restored: %5</source>
        <translation>%1 complété depuis sa copie (%2 octets, SHA-256 %3) de %4 entrées, après une entrée qui dit qu&apos;elles ont été restaurées : %5</translation>
    </message>
    <message>
        <source>Restore from %1 begins (part %2 of %3): %4</source>
        <translation>Début de la restauration depuis %1 (partie %2 sur %3) : %4</translation>
    </message>
    <message>
        <source>Restore from %1 (part %2 of %3): %4</source>
        <translation>Restauration depuis %1 (partie %2 sur %3) : %4</translation>
    </message>
    <message>
        <source>Restore from %1: the program ended after its files were put in place, before this was written: they stayed in place, as its entry of intent names them</source>
        <translation>Restauration depuis %1 : le programme s&apos;est terminé après la mise en place de ses fichiers, avant que ceci soit écrit : ils sont restés en place, tels que son entrée d&apos;intention les nomme</translation>
    </message>
    <message>
        <source>the users file it replaces could not be read</source>
        <translation>le fichier des utilisateurs qu&apos;il remplace n&apos;a pas pu être lu</translation>
    </message>
    <message>
        <source>%1 created: %2 bytes, %3 accounts, SHA-256 %4; %5</source>
        <translation>%1 créé : %2 octets, %3 comptes, SHA-256 %4 ; %5</translation>
    </message>
    <message>
        <source>%1 replaced: %2 bytes, %3 accounts, SHA-256 %4; %5</source>
        <translation>%1 remplacé : %2 octets, %3 comptes, SHA-256 %4 ; %5</translation>
    </message>
    <message>
        <source>%1 kept as it is: it holds more than its copy (%2 bytes more)</source>
        <translation>%1 conservé tel quel : il contient plus que sa copie (%2 octets de plus)</translation>
    </message>
    <message>
        <source>%1 kept as it is: it differs from its copy from byte %2 on (it holds %3 bytes, its copy %4)</source>
        <translation>%1 conservé tel quel : il diffère de sa copie à partir de l&apos;octet %2 (il contient %3 octets, sa copie %4)</translation>
    </message>
    <message>
        <source>%1 would add to %2, which does not end with a whole entry: nothing was restored.</source>
        <translation>%1 ajouterait à %2, qui ne se termine pas par une entrée entière : rien n&apos;a été restauré.</translation>
    </message>
    <message>
        <source>%1 holds what no entry of the program holds, %2: nothing was restored.</source>
        <translation>%1 contient ce qu&apos;aucune entrée du programme ne contient, %2 : rien n&apos;a été restauré.</translation>
    </message>
    <message>
        <source>%1 created from its copy (%2 bytes, %3 entries, SHA-256 %4), after a first entry that says it was restored: %5</source>
        <translation>%1 créé à partir de sa copie (%2 octets, %3 entrées, SHA-256 %4), après une première entrée indiquant sa restauration : %5</translation>
    </message>
    <message>
        <source>%1 replaced by its copy of the same bytes (%2 bytes, SHA-256 %3)</source>
        <translation>%1 remplacé par sa copie aux mêmes octets (%2 octets, SHA-256 %3)</translation>
    </message>
    <message>
        <source>Restore from %1 begins: %2</source>
        <translation>Début de la restauration depuis %1 : %2</translation>
    </message>
    <message>
        <source>The restore from %1 would change more than one entry of the audit trail can name: restore it in parts. Nothing was restored.</source>
        <translation>La restauration depuis %1 changerait plus qu&apos;une entrée du journal d&apos;audit ne peut en nommer : restaurez-la en plusieurs fois. Rien n&apos;a été restauré.</translation>
    </message>
    <message>
        <source>The restore&apos;s entry in the audit trail could not be kept on disk: nothing was restored.</source>
        <translation>L&apos;entrée de la restauration dans le journal d&apos;audit n&apos;a pas pu être conservée sur le disque : rien n&apos;a été restauré.</translation>
    </message>
    <message>
        <source>Restore from %1 failed: %2</source>
        <translation>Échec de la restauration depuis %1 : %2</translation>
    </message>
    <message>
        <source>Restore cut off by the end of the program: what it had put in place was put back (a day that took entries since keeps them)</source>
        <translation>Restauration interrompue par la fin du programme : ce qu&apos;elle avait mis en place a été remis (un jour ayant reçu des entrées depuis les garde)</translation>
    </message>
    <message>
        <source>Restore from %1: %2</source>
        <translation>Restauration depuis %1 : %2</translation>
    </message>
    <message>
        <source>nothing was restored</source>
        <translation>rien n&apos;a été restauré</translation>
    </message>
    <message>
        <source>Restore from %1 refused: %2</source>
        <translation>Restauration depuis %1 refusée : %2</translation>
    </message>
    <message>
        <source>%1 audit entries could not be kept between %2 and %3</source>
        <translation>%1 entrées du journal d&apos;audit n&apos;ont pas pu être conservées entre %2 et %3</translation>
    </message>
    <message>
        <source>it ends before its last record</source>
        <translation>il se termine avant son dernier enregistrement</translation>
    </message>
    <message>
        <source>%1 bytes follow its last record</source>
        <translation>%1 octets suivent son dernier enregistrement</translation>
    </message>
    <message>
        <source>the user name %1 is held by two accounts</source>
        <translation>le nom d&apos;utilisateur %1 appartient à deux comptes</translation>
    </message>
    <message>
        <source>the name %1 of the user %2 holds a character that does not show (%3)</source>
        <translation>le nom %1 de l&apos;utilisateur %2 contient un caractère qui ne s&apos;affiche pas (%3)</translation>
    </message>
    <message>
        <source>the name %1 of the user %2 reads as the name %3 of the user %4</source>
        <translation>le nom %1 de l&apos;utilisateur %2 se lit comme le nom %3 de l&apos;utilisateur %4</translation>
    </message>
    <message>
        <source>the name %1 of the user %2 was given to the user %3 before</source>
        <translation>le nom %1 de l&apos;utilisateur %2 a été donné auparavant à l&apos;utilisateur %3</translation>
    </message>
    <message>
        <source>no active user has the administrator&apos;s right</source>
        <translation>aucun utilisateur actif n&apos;a le droit d&apos;administrateur</translation>
    </message>
    <message>
        <source>It is refused: %1.</source>
        <translation>Il est refusé : %1.</translation>
    </message>
    <message>
        <source>%1 is refused as a users file, %2: nothing was restored.</source>
        <translation>%1 est refusé comme fichier des utilisateurs, %2 : rien n&apos;a été restauré.</translation>
    </message>
    <message>
        <source>%1 is named like a restore&apos;s folder of the program, but nothing in it shows the program made it: it was left as it is, with all it holds</source>
        <translation>%1 porte le nom d&apos;un dossier de restauration du programme, mais rien dedans ne montre que le programme l&apos;a créé : il a été laissé tel quel, avec tout ce qu&apos;il contient</translation>
    </message>
    <message>
        <source>(part %1 of %2) </source>
        <translation>(partie %1 sur %2) </translation>
    </message>
    <message>
        <source>record %1 (no user name)</source>
        <translation>l&apos;enregistrement %1 (sans nom d&apos;utilisateur)</translation>
    </message>
    <message>
        <source>the user %1</source>
        <translation>l&apos;utilisateur %1</translation>
    </message>
    <message>
        <source>the account expiry of %1 has the time zone kind byte 0x%2, which this program does not write</source>
        <translation>l&apos;expiration du compte de %1 porte l&apos;octet de spécification horaire 0x%2, que ce programme n&apos;écrit pas</translation>
    </message>
    <message>
        <source>the account expiry of %1 holds no date and time this program writes (bytes %2)</source>
        <translation>l&apos;expiration du compte de %1 ne contient pas de date et d&apos;heure telles que ce programme les écrit (octets %2)</translation>
    </message>
    <message>
        <source>a password</source>
        <translation>un mot de passe</translation>
    </message>
    <message>
        <source>an employee number</source>
        <translation>un numéro d&apos;employé</translation>
    </message>
    <message>
        <source>rights</source>
        <translation>des droits</translation>
    </message>
    <message>
        <source>an active account</source>
        <translation>un compte actif</translation>
    </message>
    <message>
        <source>%1 bears the name of a record not named yet, which this program never writes</source>
        <translation>%1 porte le nom d&apos;un enregistrement pas encore nommé, que ce programme n&apos;écrit jamais</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <source>record %1 of the file has no user name yet holds %2</source>
        <translation>l&apos;enregistrement %1 du fichier n&apos;a pas de nom d&apos;utilisateur mais contient %2</translation>
    </message>
    <message>
        <source>it holds records of accounts, not names given up alone</source>
        <translation>il contient des enregistrements de comptes, pas seulement des noms abandonnés</translation>
    </message>
    <message>
        <source>The history of names %1 cannot be written: %2</source>
        <translation>L&apos;historique des noms %1 ne peut pas être écrit : %2</translation>
    </message>
    <message>
        <source>it is refused</source>
        <translation>il est refusé</translation>
    </message>
    <message>
        <source>%1 is refused as a history of names, %2: nothing was restored.</source>
        <translation>%1 est refusé comme historique des noms, %2 : rien n&apos;a été restauré.</translation>
    </message>
    <message>
        <source>%1 holds a history of names without its users file: it is no backup. Nothing was restored.</source>
        <translation>%1 contient un historique des noms sans son fichier des utilisateurs : ce n&apos;est pas une sauvegarde. Rien n&apos;a été restauré.</translation>
    </message>
    <message>
        <source>%1 keeps %2 given-up names of the user folder beside those of its copy</source>
        <translation>%1 conserve %2 noms abandonnés du dossier des utilisateurs en plus de ceux de sa copie</translation>
    </message>
    <message>
        <source>%1 written with the users file: %2 given-up names</source>
        <translation>%1 écrit avec le fichier des utilisateurs : %2 noms abandonnés</translation>
    </message>
    <message>
        <source>%1 holds accounts that break the rules of this version, said to the administrator at each login: %2</source>
        <translation>%1 contient des comptes qui enfreignent les règles de cette version, signalés à l&apos;administrateur à chaque connexion : %2</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>%1 de plus</translation>
    </message>
    <message>
        <source>An administrator can change that on the User / Admin tab.</source>
        <translation>Un administrateur peut le modifier dans l&apos;onglet Utilisateur / Admin.</translation>
    </message>
    <message>
        <source>No administrator can log in with the users file now: end the program; its next start says how to put a backup&apos;s users file in place.</source>
        <translation>Aucun administrateur ne peut se connecter avec le fichier des utilisateurs : quittez le programme ; son prochain démarrage indique comment remettre en place le fichier des utilisateurs d&apos;une sauvegarde.</translation>
    </message>
    <message>
        <source>The account %1 expired at %2.</source>
        <translation>Le compte %1 a expiré à %2.</translation>
    </message>
    <message>
        <source>The account %1 is inactive.</source>
        <translation>Le compte %1 est inactif.</translation>
    </message>
    <message>
        <source>account expiry %1 -&gt; %2</source>
        <translation>expiration du compte %1 -&gt; %2</translation>
    </message>
    <message>
        <source>employee number %1 -&gt; %2</source>
        <translation>numéro d&apos;employé %1 -&gt; %2</translation>
    </message>
    <message>
        <source>first name %1 -&gt; %2</source>
        <translation>prénom %1 -&gt; %2</translation>
    </message>
    <message>
        <source>its names kept given up: %1</source>
        <translation>ses noms restent abandonnés : %1</translation>
    </message>
    <message>
        <source>last name %1 -&gt; %2</source>
        <translation>nom %1 -&gt; %2</translation>
    </message>
    <message>
        <source>no active administrator would be left</source>
        <translation>il ne resterait aucun administrateur actif</translation>
    </message>
    <message>
        <source>no administrator can log in with it (%1)</source>
        <translation>aucun administrateur ne peut s&apos;y connecter (%1)</translation>
    </message>
    <message>
        <source>no administrator could log in after %1, while the user %2 can until %3</source>
        <translation>aucun administrateur ne pourrait se connecter après %1, alors que l&apos;utilisateur %2 le peut jusqu&apos;à %3</translation>
    </message>
    <message>
        <source>password renewal %1 -&gt; %2</source>
        <translation>renouvellement du mot de passe %1 -&gt; %2</translation>
    </message>
    <message>
        <source>the administrator %1 expired at %2</source>
        <translation>l&apos;administrateur %1 a expiré à %2</translation>
    </message>
    <message>
        <source>the administrator %1 has no account expiry</source>
        <translation>l&apos;administrateur %1 n&apos;a pas d&apos;expiration de compte</translation>
    </message>
    <message>
        <source>the administrator %1 has no password the login can check</source>
        <translation>l&apos;administrateur %1 n&apos;a pas de mot de passe que la connexion puisse vérifier</translation>
    </message>
    <message>
        <source>the administrator %1 is inactive</source>
        <translation>l&apos;administrateur %1 est inactif</translation>
    </message>
    <message>
        <source>the users file would hold %1 records, more than the %2 it can hold</source>
        <translation>le fichier des utilisateurs contiendrait %1 enregistrements, plus que les %2 qu&apos;il peut contenir</translation>
    </message>
    <message>
        <source>unlocked by %1 -&gt; %2</source>
        <translation>déverrouillage par %1 -&gt; %2</translation>
    </message>
    <message>
        <source>There is no users file %1, and it cannot be made there: nobody can log in until it can.</source>
        <translation>Il n&apos;y a pas de fichier des utilisateurs %1, et il ne peut pas y être créé : personne ne peut se connecter tant que ce n&apos;est pas possible.</translation>
    </message>
</context>
<context>
    <name>CUserAdminNewPass</name>
    <message>
        <source>User Admin New Password.
Enter old password and two times the new one.</source>
        <translation>Nouveau mot de passe utilisateur / admin.
Saisissez l&apos;ancien mot de passe et deux fois le nouveau.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Ancien mot de passe :</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nouveau mot de passe :</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>Le mot de passe doit comporter au moins 6 caractères, dont au moins 1 chiffre et 1 majuscule.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The new password needs at least 6 characters, a digit and a capital letter.</source>
        <translation>Le nouveau mot de passe doit compter au moins 6 caractères, un chiffre et une majuscule.</translation>
    </message>
    <message>
        <source>The old password is wrong.</source>
        <translation>L&apos;ancien mot de passe est erroné.</translation>
    </message>
    <message>
        <source>User Admin New Password.
There is no old password yet: type the new one two times.</source>
        <translation>Nouveau mot de passe utilisateur / admin.
Il n&apos;y a pas encore d&apos;ancien mot de passe : saisissez le nouveau deux fois.</translation>
    </message>
</context>
<context>
    <name>CUserAdminPass</name>
    <message>
        <source>User Admin Login</source>
        <translation>Connexion utilisateur / admin</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Next attempt possible in %1 s.</source>
        <translation>Prochaine tentative possible dans %1 s.</translation>
    </message>
    <message>
        <source>Your attempt is checked then.</source>
        <translation>Votre tentative sera alors vérifiée.</translation>
    </message>
</context>
<context>
    <name>CkPod</name>
    <message>
        <source>New kPod file...</source>
        <translation>Nouveau fichier kPod...</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Mémoire utilisée :</translation>
    </message>
    <message>
        <source>No logger data file to upgrade.</source>
        <translation>Aucun fichier de données d&apos;enregistreur à mettre à jour.</translation>
    </message>
    <message>
        <source>The connected logger is not a box logger.</source>
        <translation>L&apos;enregistreur connecté n&apos;est pas un enregistreur boîtier.</translation>
    </message>
    <message>
        <source>The logger has no command file %1.</source>
        <translation>L&apos;enregistreur n&apos;a pas de fichier de commande %1.</translation>
    </message>
    <message>
        <source>Cannot send the firmware update command to the logger.</source>
        <translation>Impossible d&apos;envoyer la commande de mise à jour du micrologiciel à l&apos;enregistreur.</translation>
    </message>
    <message>
        <source>Writing the firmware to the logger failed: %1</source>
        <translation>L&apos;écriture du micrologiciel dans l&apos;enregistreur a échoué : %1</translation>
    </message>
    <message>
        <source>Cannot send the firmware install commands to the logger.</source>
        <translation>Impossible d&apos;envoyer les commandes d&apos;installation du micrologiciel à l&apos;enregistreur.</translation>
    </message>
</context>
<context>
    <name>Cv7Lcd</name>
    <message>
        <source>New file...</source>
        <translation>Nouveau fichier...</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Temp. int.</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Mémoire utilisée :</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Plus aucun trajet disponible.</translation>
    </message>
    <message>
        <source>%1 holds no firmware image for hardware version %2.</source>
        <translation>%1 ne contient aucune image de micrologiciel pour la version matérielle %2.</translation>
    </message>
    <message>
        <source>No logger data file to upgrade.</source>
        <translation>Aucun fichier de données d&apos;enregistreur à mettre à jour.</translation>
    </message>
    <message>
        <source>The connected logger is not a single-sensor LCD logger.</source>
        <translation>L&apos;enregistreur connecté n&apos;est pas un enregistreur LCD à capteur unique.</translation>
    </message>
    <message>
        <source>Firmware for hardware version %1 does not fit this logger (hardware version %2).</source>
        <translation>Le micrologiciel pour la version matérielle %1 ne convient pas à cet enregistreur (version matérielle %2).</translation>
    </message>
    <message>
        <source>The logger data file %1 has no firmware file beside it.</source>
        <translation>Le fichier de données d&apos;enregistreur %1 n&apos;a pas de fichier de micrologiciel à côté de lui.</translation>
    </message>
    <message>
        <source>Cannot send the firmware update command to the logger.</source>
        <translation>Impossible d&apos;envoyer la commande de mise à jour du micrologiciel à l&apos;enregistreur.</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <comment>maximum duration beside the sampling rate</comment>
        <translation>yyyy&apos;j&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
</context>
<context>
    <name>Cv7LcdMu</name>
    <message>
        <source>Logger&apos;s content for Humidity:</source>
        <translation>Contenu de l&apos;enregistreur pour l&apos;humidité :</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Temperature:</source>
        <translation>Contenu de l&apos;enregistreur pour la température :</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Résumé / statistiques</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Fichier créé le :</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Nouveau fichier...</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Temp. ext.</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Temp. int.</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Mémoire utilisée :</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Plus aucun trajet disponible.</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Pile faible</translation>
    </message>
    <message>
        <source>%1 holds no firmware image for hardware version %2.</source>
        <translation>%1 ne contient aucune image de micrologiciel pour la version matérielle %2.</translation>
    </message>
    <message>
        <source>No logger data file to upgrade.</source>
        <translation>Aucun fichier de données d&apos;enregistreur à mettre à jour.</translation>
    </message>
    <message>
        <source>The connected logger is not a multi-sensor LCD logger.</source>
        <translation>L&apos;enregistreur connecté n&apos;est pas un enregistreur LCD multicapteur.</translation>
    </message>
    <message>
        <source>Firmware for hardware version %1 does not fit this logger (hardware version %2).</source>
        <translation>Le micrologiciel pour la version matérielle %1 ne convient pas à cet enregistreur (version matérielle %2).</translation>
    </message>
    <message>
        <source>The logger data file %1 has no firmware file beside it.</source>
        <translation>Le fichier de données d&apos;enregistreur %1 n&apos;a pas de fichier de micrologiciel à côté de lui.</translation>
    </message>
    <message>
        <source>Cannot send the firmware update command to the logger.</source>
        <translation>Impossible d&apos;envoyer la commande de mise à jour du micrologiciel à l&apos;enregistreur.</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Pile :</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Nombre de mesures :</translation>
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
        <translation>Numéro de trajet :</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Trajets restants :</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Température max. :</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Statut :</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Température min. :</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Durée du trajet :</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Température moy. :</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Temps conforme :</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Temp. cinétique moy. :</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Démarré le :</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Signets actifs :</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Arrêté le :</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Démarré par :</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Arrêté par :</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Humidité max. :</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Humidité min. :</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Humidité moy. :</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Série capteur :</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <comment>maximum duration beside the sampling rate</comment>
        <translation>yyyy&apos;j&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
</context>
<context>
    <name>Cv7Mu</name>
    <message>
        <source>Logger&apos;s content for Humidity:</source>
        <translation>Contenu de l&apos;enregistreur pour l&apos;humidité :</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Temperature:</source>
        <translation>Contenu de l&apos;enregistreur pour la température :</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Ambient:</source>
        <translation>Contenu de l&apos;enregistreur pour l&apos;ambiante :</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Nouveau fichier...</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Temp. ext.</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Temp. int.</translation>
    </message>
    <message>
        <source>Ambient Temp.</source>
        <translation>Temp. amb.</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Mémoire utilisée :</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>Plus aucun trajet disponible.</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Pile faible</translation>
    </message>
    <message>
        <source>%1 holds no firmware image for hardware version %2.</source>
        <translation>%1 ne contient aucune image de micrologiciel pour la version matérielle %2.</translation>
    </message>
    <message>
        <source>No logger data file to upgrade.</source>
        <translation>Aucun fichier de données d&apos;enregistreur à mettre à jour.</translation>
    </message>
    <message>
        <source>The connected logger is not a multi-use logger.</source>
        <translation>L&apos;enregistreur connecté n&apos;est pas un enregistreur réutilisable.</translation>
    </message>
    <message>
        <source>Firmware for hardware version %1 does not fit this logger (hardware version %2).</source>
        <translation>Le micrologiciel pour la version matérielle %1 ne convient pas à cet enregistreur (version matérielle %2).</translation>
    </message>
    <message>
        <source>The logger data file %1 has no firmware file beside it.</source>
        <translation>Le fichier de données d&apos;enregistreur %1 n&apos;a pas de fichier de micrologiciel à côté de lui.</translation>
    </message>
    <message>
        <source>The logger has no firmware file %1.</source>
        <translation>L&apos;enregistreur n&apos;a pas de fichier de micrologiciel %1.</translation>
    </message>
    <message>
        <source>Cannot send the firmware update command to the logger.</source>
        <translation>Impossible d&apos;envoyer la commande de mise à jour du micrologiciel à l&apos;enregistreur.</translation>
    </message>
    <message>
        <source>Writing the firmware to the logger failed: %1</source>
        <translation>L&apos;écriture du micrologiciel dans l&apos;enregistreur a échoué : %1</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Nombre de mesures :</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Pile :</translation>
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
        <translation>Statut :</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Numéro de trajet :</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Trajets restants :</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Température max. :</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Température min. :</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Température moy. :</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Temp. cinétique moy. :</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Signets actifs :</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Durée du trajet :</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Temps conforme :</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Démarré le :</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Arrêté le :</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Démarré par :</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Arrêté par :</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Fichier créé le :</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Humidité max. :</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Humidité min. :</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Humidité moy. :</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Résumé / statistiques</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <comment>maximum duration beside the sampling rate</comment>
        <translation>yyyy&apos;j&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
</context>
<context>
    <name>DesktopOpen</name>
    <message>
        <source>No program of this computer could open this file:</source>
        <translation>Aucun programme de cet ordinateur n&apos;a pu ouvrir ce fichier :</translation>
    </message>
    <message>
        <source>No web browser of this computer could open this address:</source>
        <translation>Aucun navigateur web de cet ordinateur n&apos;a pu ouvrir cette adresse :</translation>
    </message>
</context>
<context>
    <name>FirmwareTransfer</name>
    <message>
        <source>Writing firmware piece %1 of %2 to the logger failed: %3</source>
        <translation>L&apos;écriture de la partie %1 sur %2 du micrologiciel dans l&apos;enregistreur a échoué : %3</translation>
    </message>
    <message>
        <source>Cannot write the temporary firmware file: %1</source>
        <translation>Impossible d&apos;écrire le fichier temporaire du micrologiciel : %1</translation>
    </message>
    <message>
        <source>Copying the firmware to the logger failed: %1</source>
        <translation>La copie du micrologiciel dans l&apos;enregistreur a échoué : %1</translation>
    </message>
    <message>
        <source>The firmware cannot be written to the logger: %1</source>
        <translation>Le micrologiciel ne peut pas être écrit sur l&apos;enregistreur : %1</translation>
    </message>
</context>
<context>
    <name>GroupTrust</name>
    <message>
        <source>every account (its mode lets others write)</source>
        <translation>tout compte (ses droits laissent les autres écrire)</translation>
    </message>
    <message>
        <source>its owner %1, who is not in the group %2</source>
        <translation>son propriétaire %1, qui n&apos;est pas dans le groupe %2</translation>
    </message>
    <message>
        <source>the accounts of its group %1</source>
        <translation>les comptes de son groupe %1</translation>
    </message>
    <message>
        <source>the account %1 (an ACL entry)</source>
        <translation>le compte %1 (une entrée d&apos;ACL)</translation>
    </message>
    <message>
        <source>the accounts of the group %1 (an ACL entry)</source>
        <translation>les comptes du groupe %1 (une entrée d&apos;ACL)</translation>
    </message>
    <message>
        <source>the account %1 (a default ACL entry, for every file made in it)</source>
        <translation>le compte %1 (une entrée d&apos;ACL par défaut, pour chaque fichier qui y est créé)</translation>
    </message>
    <message>
        <source>the accounts of the group %1 (a default ACL entry, for every file made in it)</source>
        <translation>les comptes du groupe %1 (une entrée d&apos;ACL par défaut, pour chaque fichier qui y est créé)</translation>
    </message>
    <message>
        <source>the accounts of the group %1, which the files the program makes there would take (the folder is not set-group-id)</source>
        <translation>les comptes du groupe %1, que prendraient les fichiers que le programme y crée (le dossier n&apos;est pas set-group-id)</translation>
    </message>
    <message>
        <source>whoever could have put %1 there, on the way to it</source>
        <translation>quiconque a pu placer %1 là, sur le chemin qui y mène</translation>
    </message>
    <message>
        <source>whoever its ACL lets write (it could not be read: you may not open it)</source>
        <translation>quiconque son ACL autorise à écrire (elle n&apos;a pas pu être lue : vous ne pouvez pas l&apos;ouvrir)</translation>
    </message>
    <message>
        <source>It is on a network share (CIFS), whose owners and modes come from how it is mounted: mount it with the options gid=%1,file_mode=0660,dir_mode=0770 and uid= an account of that group, or set another Remote path.</source>
        <translation>Il se trouve sur un partage réseau (CIFS), dont les propriétaires et les droits viennent de son montage : montez-le avec les options gid=%1,file_mode=0660,dir_mode=0770 et uid= un compte de ce groupe, ou indiquez un autre chemin distant.</translation>
    </message>
    <message>
        <source>It is on an NFS export, whose owners come from the server: where the export squashes every owner (all_squash), every file is that one account&apos;s; export it without all_squash (root_squash keeps each account&apos;s own files).</source>
        <translation>Il se trouve sur un export NFS, dont les propriétaires viennent du serveur : si l&apos;export ramène tous les propriétaires à un seul (all_squash), chaque fichier appartient à ce seul compte ; exportez-le sans all_squash (root_squash garde à chaque compte ses propres fichiers).</translation>
    </message>
    <message>
        <source>group ID %1</source>
        <translation>ID de groupe %1</translation>
    </message>
    <message>
        <source>The user folder %1 can be written by accounts outside its group %2: %3. The program keeps nothing of its own there.</source>
        <translation>Le dossier utilisateur %1 peut être écrit par des comptes extérieurs à son groupe %2 : %3. Le programme n&apos;y garde rien de ce qui lui appartient.</translation>
    </message>
    <message>
        <source>Set another Remote path, one reached only through folders of root and of the group&apos;s accounts.</source>
        <translation>Indiquez un autre chemin distant, atteint uniquement par des dossiers de root et des comptes du groupe.</translation>
    </message>
    <message>
        <source>Close it to them (%1), or set another Remote path.</source>
        <translation>Fermez-le-leur (%1), ou indiquez un autre chemin distant.</translation>
    </message>
    <message>
        <source>%1 belongs to %2, and accounts outside the group %3 of its folder can write it: %4. It was neither read nor written.</source>
        <translation>%1 appartient à %2, et des comptes extérieurs au groupe %3 de son dossier peuvent l&apos;écrire : %4. Il n&apos;a été ni lu ni écrit.</translation>
    </message>
    <message>
        <source>See what it holds; then close it to them or remove it (%1).</source>
        <translation>Voyez ce qu&apos;il contient ; puis fermez-le-leur ou supprimez-le (%1).</translation>
    </message>
</context>
<context>
    <name>InputFile</name>
    <message>
        <source>%1 is no plain file (a folder, a device or a pipe): it was not read.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire (un dossier, un périphérique ou un tube) : il n&apos;a pas été lu.</translation>
    </message>
    <message>
        <source>%1 is larger than a file of its kind can be: it was not read.</source>
        <translation>%1 est plus grand qu&apos;un fichier de ce type ne peut l&apos;être : il n&apos;a pas été lu.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>%1 was not read: the way to it passes %2, a link of another account in a folder that belongs neither to you nor to that account, which was not followed.</source>
        <translation>%1 n&apos;a pas été lu : le chemin qui y mène passe par %2, un lien d&apos;un autre compte dans un dossier qui n&apos;appartient ni à vous ni à ce compte, qui n&apos;a pas été suivi.</translation>
    </message>
    <message>
        <source>%1 was not read: the way to it passes %2, a link of another account in a folder that others can write, which was not followed.</source>
        <translation>%1 n&apos;a pas été lu : le chemin qui y mène passe par %2, un lien d&apos;un autre compte dans un dossier où d&apos;autres peuvent écrire, qui n&apos;a pas été suivi.</translation>
    </message>
    <message>
        <source>%1 was not read: the way to it passes %2, a link of another account reached through %3, which someone other than you or root could have put there; the link was not followed.</source>
        <translation>%1 n&apos;a pas été lu : le chemin qui y mène passe par %2, un lien d&apos;un autre compte atteint par %3, que quelqu&apos;un d&apos;autre que vous ou root aurait pu placer là ; le lien n&apos;a pas été suivi.</translation>
    </message>
    <message>
        <source>%1 was not read: the way to it passes %2, a link with a second name in a folder that others can write, which anyone who can write there could have given it; the link was not followed.</source>
        <translation>%1 n&apos;a pas été lu : le chemin vers ce fichier passe par %2, un lien portant un second nom dans un dossier où d&apos;autres peuvent écrire, que quiconque peut écrire là aurait pu lui donner ; le lien n&apos;a pas été suivi.</translation>
    </message>
    <message>
        <source>%1 became a link while it was opened (another program or account put it there): it was not read. Open it again.</source>
        <translation>%1 est devenu un lien pendant son ouverture (un autre programme ou compte l&apos;y a mis) : il n&apos;a pas été lu. Ouvrez-le à nouveau.</translation>
    </message>
</context>
<context>
    <name>LoggerFiles</name>
    <message>
        <source>%1 cannot be written, so nothing on the logger was changed</source>
        <translation>%1 ne peut pas être écrit, rien n&apos;a donc été modifié sur l&apos;enregistreur</translation>
    </message>
    <message>
        <source>%1. Already changed on the logger: %2. The logger needs another Configure.</source>
        <translation>%1. Déjà modifié sur l&apos;enregistreur : %2. L&apos;enregistreur doit être configuré à nouveau.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Nothing was merged: the temperature and humidity folders hold no recordings that pair up.</source>
        <translation>Rien n&apos;a été fusionné : les dossiers de température et d&apos;humidité ne contiennent aucun enregistrement à apparier.</translation>
    </message>
    <message>
        <source>The change was not stored.</source>
        <translation>La modification n&apos;a pas été enregistrée.</translation>
    </message>
    <message>
        <source>The user %1 was changed elsewhere; the list is read again.</source>
        <translation>L&apos;utilisateur %1 a été modifié ailleurs ; la liste est relue.</translation>
    </message>
    <message>
        <source>The user folder %1 is a file, not a folder: users, passwords and the audit trail cannot be stored.</source>
        <translation>Le dossier utilisateur %1 est un fichier, pas un dossier : les utilisateurs, les mots de passe et la piste d&apos;audit ne peuvent pas y être enregistrés.</translation>
    </message>
    <message>
        <source>The user folder %1 cannot be written: users, passwords and the audit trail cannot be stored.</source>
        <translation>Le dossier utilisateur %1 n&apos;est pas accessible en écriture : les utilisateurs, les mots de passe et la piste d&apos;audit ne peuvent pas y être enregistrés.</translation>
    </message>
    <message>
        <source>This home path is a file, not a folder: %1</source>
        <translation>Ce chemin d&apos;accueil est un fichier, pas un dossier : %1</translation>
    </message>
    <message>
        <source>Audit trail entries could not be written, nor kept to be written later: %1 entries are lost.</source>
        <translation>Des entrées de la piste d&apos;audit n&apos;ont pu être ni écrites ni conservées pour plus tard : %1 entrées sont perdues.</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Fenêtre principale</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Paramètres généraux</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation>Certificat d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Prochain étalonnage :</translation>
    </message>
    <message>
        <source>Offset Hum.</source>
        <translation>Décalage hum.</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Version du micrologiciel</translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation>Trajet actuel</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nom de l&apos;appareil</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation>Trajets max. (65535)</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Rapport qualité</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Date d&apos;étalonnage :</translation>
    </message>
    <message>
        <source>Offset Temp.</source>
        <translation>Décalage temp.</translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation>Mettre à jour les dates d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source># Reset</source>
        <translation>Nb de réinit.</translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation>Configuration / alarmes</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Temp. int.</translation>
    </message>
    <message>
        <source>Extra high</source>
        <translation>Très haute</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation>Très basse</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Consécutif</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation>Hum. int.</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>Temp. ext.</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>with delay</source>
        <translation>avec délai</translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation>Réinitialisation manuelle des alarmes</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation>Bouton d&apos;arrêt activé</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation>Heure de démarrage auto.</translation>
    </message>
    <message>
        <source>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation>Heure d&apos;arrêt auto.</translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation>Éteindre</translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation>Démarrage manuel avec délai</translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation>Démarrage auto. sur temp.</translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation>LED à la demande</translation>
    </message>
    <message>
        <source>LCD / PDF</source>
        <translation>LCD / PDF</translation>
    </message>
    <message>
        <source>LCD always on</source>
        <translation>LCD toujours allumé</translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation>Redémarrage manuel activé</translation>
    </message>
    <message>
        <source>Recording Duration</source>
        <translation>Durée d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>En boucle</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>Intervalle de mesure</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Déclaration d&apos;exactitude</translation>
    </message>
    <message>
        <source>TPX Enable</source>
        <translation>TPX activé</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graphique</translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation>Ajouter / modifier le texte</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>Réévaluation</translation>
    </message>
    <message>
        <source>Save and Update Data</source>
        <translation>Enregistrer et mettre à jour les données</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm:ss</source>
        <translation>dd/MM/yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Données</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Modèle</translation>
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
        <translation>Sans demande</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Utilisateur / admin</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Utilisateurs</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Prénom :</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>Le mot de passe doit comporter au moins 6 caractères, dont au moins 1 chiffre et 1 majuscule.</translation>
    </message>
    <message>
        <source>Re-enter password:</source>
        <translation>Confirmer le mot de passe :</translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation>N° d&apos;employé :(1-99)</translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation>Expiration du compte :</translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Niveau d&apos;accès :</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrateur</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Lecteur</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Active ?</source>
        <translation>Actif ?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Pass. expires (days):</source>
        <translation>Expiration mot de passe (jours) :</translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>Après l&apos;expiration du mot de passe, le compte peut être débloqué par :</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation>Ajouter un message à la piste d&apos;audit</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation>Délai avant déconnexion (min)</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>Piste d&apos;audit</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation>Production par lots</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation>Chemin de production</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Enregistrer JPG</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>Enregistrer le PDF de l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation>Vérifier date et heure &lt;60 s</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Double contrôle</translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation>Lecteur de codes-barres activé</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Lire</translation>
    </message>
    <message>
        <source>vBatt</source>
        <translation>vBatt</translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>Lire le capteur (min/max, T/H)</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Type d&apos;appareil :</translation>
    </message>
    <message>
        <source>Check # Reset</source>
        <translation>Vérifier le nb de réinit.</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Enregistrer CSV</translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation>Éteindre l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Enregistrer TXT</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Générer</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>Arrêter l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation>Vérifier la version du micrologiciel</translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation>Récupérer l&apos;étalonnage sur le serveur</translation>
    </message>
    <message>
        <source>Save VTD</source>
        <translation>Enregistrer VTD</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Enregistrer PDF</translation>
    </message>
    <message>
        <source>Nb. Rec. Min</source>
        <translation>Nb de mesures min.</translation>
    </message>
    <message>
        <source>Inc. Desc #</source>
        <translation>Incr. n° de description</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Vérifier l&apos;historique</translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation>Effacer l&apos;étalonnage</translation>
    </message>
    <message>
        <source>Cal. Position</source>
        <translation>Position d&apos;étal.</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Rangée :</translation>
    </message>
    <message>
        <source>Lvl:</source>
        <translation>Niv. :</translation>
    </message>
    <message>
        <source>Col:</source>
        <translation>Col. :</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Mettre à jour le micrologiciel</translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation>Configurer l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Étalonnage</translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation>Ajust. actif</translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation>Points d&apos;étalonnage (°C)</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>Eff.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Définir</translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation>Lire, définir &amp; configurer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Calc.</source>
        <translation>Calc.</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID :</translation>
    </message>
    <message>
        <source># Points:</source>
        <translation>Nb de points :</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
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
        <translation>Humidité</translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation>Informations d&apos;étalonnage</translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation>Rapport PDF</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchro</translation>
    </message>
    <message>
        <source>Sync Ref. and Logger traces</source>
        <translation>Synchroniser les courbes de référence et d&apos;enregistreur</translation>
    </message>
    <message>
        <source>AL</source>
        <translation>Ap.</translation>
    </message>
    <message>
        <source>As Left</source>
        <translation>Après ajustage</translation>
    </message>
    <message>
        <source>Start the Calibration process</source>
        <translation>Lancer le processus d&apos;étalonnage</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>Av.</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>Avant ajustage</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1er</translation>
    </message>
    <message>
        <source>First Calibration</source>
        <translation>Premier étalonnage</translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation>Fichier réf. H :</translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation>Chemin PDF :</translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation>Fichier réf. T :</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>xTD Path:</source>
        <translation>Chemin xTD :</translation>
    </message>
    <message>
        <source>#Points:</source>
        <translation>Nb de points :</translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation>Stabilité +/-(°C) :</translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation>Exactitude +/-(°C)</translation>
    </message>
    <message>
        <source>Hum. Tmin/tMax</source>
        <translation>Hum. Tmin/Tmax</translation>
    </message>
    <message>
        <source>Def.</source>
        <translation>Déf.</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Calc</translation>
    </message>
    <message>
        <source>Adj</source>
        <translation>Ajust.</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Enceinte</translation>
    </message>
    <message>
        <source>Chamber Lookup Table</source>
        <translation>Table de correspondance de l&apos;enceinte</translation>
    </message>
    <message>
        <source>Reference Location</source>
        <translation>Emplacement de la référence</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
    <message>
        <source>RTD / PT100</source>
        <translation>RTD / PT100</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Reconnect the logger to refresh the data.</source>
        <translation>Reconnectez l&apos;enregistreur pour actualiser les données.</translation>
    </message>
    <message>
        <source>Set the logger in Admin mode.</source>
        <translation>Passer l&apos;enregistreur en mode admin.</translation>
    </message>
    <message>
        <source>Set the logger in User mode.</source>
        <translation>Passer l&apos;enregistreur en mode utilisateur.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Réf.</translation>
    </message>
    <message>
        <source>Cur.</source>
        <translation>Act.</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation>Chemin hum. :</translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation>Chemin temp. :</translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation>Chemin final :</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Débogage</translation>
    </message>
    <message>
        <source>Statement from VTD</source>
        <translation>Déclaration depuis VTD</translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation>Déclaration pour lot</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation>Déclarations par lot</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>Créer PDF</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>Série :</translation>
    </message>
    <message>
        <source>Read CMD.TXT</source>
        <translation>Lire CMD.TXT</translation>
    </message>
    <message>
        <source>SyncTime</source>
        <translation>Synchro heure</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Get from Config.</source>
        <translation>Reprendre de la config.</translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation>Vérifier CSV</translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation>Créer la déclaration</translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation>Rapport thermique</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Enregistrer tous les fichiers</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialisation</translation>
    </message>
    <message>
        <source>Refresh VTD</source>
        <translation>Actualiser VTD</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>Rechercher une mise à jour</translation>
    </message>
    <message>
        <source>Sync RTC</source>
        <translation>Synchro RTC</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Enregistreur</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation>Enregistreurs / fichiers</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Recover Mode</source>
        <translation>Mode récupération</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Récupérer</translation>
    </message>
    <message>
        <source>Reassess</source>
        <translation>Réévaluer</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>T</source>
        <translation>T</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>ALARME</translation>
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
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Liste des appareils</translation>
    </message>
    <message>
        <source>debug</source>
        <translation>débogage</translation>
    </message>
    <message>
        <source>v7Lcd</source>
        <translation>v7Lcd</translation>
    </message>
    <message>
        <source>Create new v7Lcd file</source>
        <translation>Créer un nouveau fichier v7Lcd</translation>
    </message>
    <message>
        <source>q8</source>
        <translation>q8</translation>
    </message>
    <message>
        <source>Create new q8 file</source>
        <translation>Créer un nouveau fichier q8</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Charger un modèle</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Préférences...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Enregistrer texte</translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>Enregistrer le fichier texte</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Enregistrer Excel</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>Enregistrer le fichier Excel</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>Enregistrer le fichier PDF</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>Micrologiciel</translation>
    </message>
    <message>
        <source>uKeg</source>
        <translation>uKeg</translation>
    </message>
    <message>
        <source>Close this file</source>
        <translation>Fermer ce fichier</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Fermer tous les fichiers</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Guide de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation>Programmer l&apos;enregistreur</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Rapport d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Récupérer les dates d&apos;étalonnage</translation>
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
        <translation>Créer un nouveau fichier v7</translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation>Activer tous les ajustages d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation>Désactiver tous les ajustages d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation>Tous en premier étalonnage</translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation>Aucun en premier étalonnage</translation>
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
        <translation>Récupérer l&apos;étalonnage depuis le cloud</translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation>Ouvrir un fichier d&apos;étalonnage</translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation>Onglet Production</translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation>Exporter le lot vers Excel</translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation>Exporter le lot en texte</translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation>Exporter le lot en PDF</translation>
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
        <translation>Sauvegarde utilisateurs / admin</translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation>Restauration utilisateurs / admin</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>v7LcdMuC</source>
        <translation>v7LcdMuC</translation>
    </message>
    <message>
        <source>Set all As Found</source>
        <translation>Tous avant ajustage</translation>
    </message>
    <message>
        <source>Reset all As Found</source>
        <translation>Aucun avant ajustage</translation>
    </message>
    <message>
        <source>Set all As Left</source>
        <translation>Tous après ajustage</translation>
    </message>
    <message>
        <source>Reset all As Left</source>
        <translation>Aucun après ajustage</translation>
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
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Password in Admin mode has no limitation.</source>
        <translation>En mode admin, le mot de passe n&apos;a pas de limitation.</translation>
    </message>
    <message>
        <source>The calibration due date from the server is no date: the logger was not configured.</source>
        <translation>La date du prochain étalonnage reçue du serveur n&apos;est pas une date : l&apos;enregistreur n&apos;a pas été configuré.</translation>
    </message>
    <message>
        <source>Get Calibration Dates: </source>
        <translation>Récupérer les dates d&apos;étalonnage : </translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>Récupérer le fichier d&apos;étalonnage sur le serveur : </translation>
    </message>
    <message>
        <source>No calibration file can be asked for this serial number: %1</source>
        <translation>Aucun fichier d&apos;étalonnage ne peut être demandé pour ce numéro de série : %1</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Enregistreur de données</translation>
    </message>
    <message>
        <source>The calibration file from the server holds no sensor.</source>
        <translation>Le fichier d&apos;étalonnage du serveur ne contient aucun capteur.</translation>
    </message>
    <message>
        <source>The calibration file from the server is not for %1: refused.</source>
        <translation>Le fichier d&apos;étalonnage du serveur n&apos;est pas pour %1 : refusé.</translation>
    </message>
    <message>
        <source>The calibration file from the server could not be kept: %1</source>
        <translation>Le fichier d&apos;étalonnage du serveur n&apos;a pas pu être conservé : %1</translation>
    </message>
    <message>
        <source>The calibration file from the server is refused: a coefficient is not a number (%1).</source>
        <translation>Le fichier d&apos;étalonnage du serveur est refusé : un coefficient n&apos;est pas un nombre (%1).</translation>
    </message>
    <message>
        <source>The calibration file cannot be read: %1</source>
        <translation>Le fichier d&apos;étalonnage ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation>%1 Ouvrir des fichiers d&apos;étalonnage</translation>
    </message>
    <message>
        <source>The calibration file could not be saved: %1</source>
        <translation>Le fichier d&apos;étalonnage n&apos;a pas pu être enregistré : %1</translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>Les nouveaux coefficients d&apos;étalonnage seront transférés dans l&apos;enregistreur lors de la prochaine configuration.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>The calibration coefficients from the server were not set: the current recording is no box logger.</source>
        <translation>Les coefficients d&apos;étalonnage du serveur n&apos;ont pas été appliqués : l&apos;enregistrement actuel ne provient pas d&apos;un enregistreur boîtier.</translation>
    </message>
    <message>
        <source>The calibration coefficients from the server were not set: they are not for the sensor of %1.</source>
        <translation>Les coefficients d&apos;étalonnage du serveur n&apos;ont pas été appliqués : ils ne sont pas pour le capteur de %1.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>You are not allowed to configure loggers.</source>
        <translation>Vous n&apos;êtes pas autorisé à configurer des enregistreurs.</translation>
    </message>
    <message>
        <source>Nothing was merged: set %1 first.</source>
        <translation>Rien n&apos;a été fusionné : définissez d&apos;abord %1.</translation>
    </message>
    <message>
        <source>Calibration not set: a coefficient is not a number the logger can hold (%1).</source>
        <translation>Étalonnage non appliqué : un coefficient n&apos;est pas un nombre que l&apos;enregistreur peut contenir (%1).</translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation>Appliquer l&apos;étalonnage à l&apos;enregistreur : </translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation>Effacer l&apos;étalonnage de l&apos;enregistreur : </translation>
    </message>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>Attention : vous avez choisi des options de démarrage qui peuvent survenir après l&apos;heure d&apos;arrêt auto., laquelle met fin à l&apos;enregistrement.</translation>
    </message>
    <message>
        <source>The command could not be written to the logger: %1</source>
        <translation>La commande n&apos;a pas pu être écrite dans l&apos;enregistreur : %1</translation>
    </message>
    <message>
        <source>The stop command was sent to the logger %1.</source>
        <translation>La commande d&apos;arrêt a été envoyée à l&apos;enregistreur %1.</translation>
    </message>
    <message>
        <source>The start command was sent to the logger %1.</source>
        <translation>La commande de démarrage a été envoyée à l&apos;enregistreur %1.</translation>
    </message>
    <message>
        <source>The logger %1 was not configured: %2</source>
        <translation>L&apos;enregistreur %1 n&apos;a pas été configuré : %2</translation>
    </message>
    <message>
        <source>The alarm levels of %1 are out of order: %2 (%3) must be above %4 (%5). Nothing was written to the logger.</source>
        <translation>Les niveaux d&apos;alarme de %1 ne sont pas dans l&apos;ordre : %2 (%3) doit être au-dessus de %4 (%5). Rien n&apos;a été écrit dans l&apos;enregistreur.</translation>
    </message>
    <message>
        <source>The recording of %1 was saved before its logger was configured: %2</source>
        <translation>L&apos;enregistrement de %1 a été sauvegardé avant la configuration de l&apos;enregistreur : %2</translation>
    </message>
    <message>
        <source>The recording of %1 could not be saved in %2. The logger was not configured, so that its recording is not lost.</source>
        <translation>L&apos;enregistrement de %1 n&apos;a pas pu être sauvegardé dans %2. L&apos;enregistreur n&apos;a pas été configuré, afin que son enregistrement ne soit pas perdu.</translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation>L&apos;heure de démarrage auto. est passée.</translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation>L&apos;heure d&apos;arrêt auto. est passée.</translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation>Configurer l&apos;enregistreur : </translation>
    </message>
    <message>
        <source>the recording has no driver</source>
        <translation>l&apos;enregistrement n&apos;a pas de pilote</translation>
    </message>
    <message>
        <source>the logger PDF template could not be written</source>
        <translation>le modèle PDF de l&apos;enregistreur n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>the fields of the logger PDF template were not found</source>
        <translation>les champs du modèle PDF de l&apos;enregistreur sont introuvables</translation>
    </message>
    <message>
        <source>the clock command could not be written</source>
        <translation>la commande d&apos;horloge n&apos;a pas pu être écrite</translation>
    </message>
    <message>
        <source>the logger PDF could not be copied onto the volume</source>
        <translation>le PDF de l&apos;enregistreur n&apos;a pas pu être copié sur le volume</translation>
    </message>
    <message>
        <source>the data file header could not be written</source>
        <translation>l&apos;en-tête du fichier de données n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>the turn-off command could not be written</source>
        <translation>la commande d&apos;extinction n&apos;a pas pu être écrite</translation>
    </message>
    <message>
        <source>a command could not be written to the logger</source>
        <translation>une commande n&apos;a pas pu être écrite dans l&apos;enregistreur</translation>
    </message>
    <message>
        <source>The selected template doesn&apos;t match the curent device: </source>
        <translation>Le modèle choisi ne correspond pas à l&apos;appareil actuel : </translation>
    </message>
    <message>
        <source>000d 00h00m00s</source>
        <translation>000d 00h00m00s</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Mémoire utilisée :</translation>
    </message>
    <message>
        <source>Not written: </source>
        <translation>Non écrit : </translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation>Copier le graphique dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Please save the recording %1 on the computer first: its comment is kept in the recording file.</source>
        <translation>Veuillez d&apos;abord enregistrer %1 sur l&apos;ordinateur : son commentaire est conservé dans le fichier d&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Enregistré :</translation>
    </message>
    <message>
        <source>The comment could not be written to %1</source>
        <translation>Le commentaire n&apos;a pas pu être écrit dans %1</translation>
    </message>
    <message>
        <source>This program saved %1 anew since this recording was opened from it. Open the file again to change it.</source>
        <translation>Ce programme a enregistré %1 à nouveau depuis que cet enregistrement en a été ouvert. Ouvrez de nouveau le fichier pour le modifier.</translation>
    </message>
    <message>
        <source>The annotations could not be written to %1</source>
        <translation>Les annotations n&apos;ont pas pu être écrites dans %1</translation>
    </message>
    <message>
        <source>The annotations of %1 are kept with the recording until it is saved.</source>
        <translation>Les annotations de %1 sont gardées avec l&apos;enregistrement jusqu&apos;à ce qu&apos;il soit sauvegardé.</translation>
    </message>
    <message>
        <source>The annotations of %1 were in no file: its recording was saved with them in %2.</source>
        <translation>Les annotations de %1 n&apos;étaient dans aucun fichier : son enregistrement a été sauvegardé avec elles dans %2.</translation>
    </message>
    <message>
        <source>The annotations of %1 were in no file and could not be saved: they are dropped.</source>
        <translation>Les annotations de %1 n&apos;étaient dans aucun fichier et n&apos;ont pas pu être sauvegardées : elles sont perdues.</translation>
    </message>
    <message>
        <source>The annotations added to %1 are in no file: closing the recording drops them. Close it anyway?</source>
        <translation>Les annotations ajoutées à %1 ne sont dans aucun fichier : fermer l&apos;enregistrement les perd. Le fermer quand même ?</translation>
    </message>
    <message>
        <source>The comment typed for %1 was written to %2.</source>
        <translation>Le commentaire saisi pour %1 a été écrit dans %2.</translation>
    </message>
    <message>
        <source>The comment typed for %1 could not be written to %2.</source>
        <translation>Le commentaire saisi pour %1 n&apos;a pas pu être écrit dans %2.</translation>
    </message>
    <message>
        <source>The comment typed for %1 is dropped.</source>
        <translation>Le commentaire saisi pour %1 est abandonné.</translation>
    </message>
    <message>
        <source>The recording is in no file on the computer.</source>
        <translation>L&apos;enregistrement n&apos;est dans aucun fichier de l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>The annotations added to %1 are in no file: closing all recordings drops them. Close them anyway?</source>
        <translation>Les annotations ajoutées à %1 ne sont dans aucun fichier : fermer tous les enregistrements les perd. Les fermer quand même ?</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>Hum.</translation>
    </message>
    <message>
        <source>Merge: %1 of %2 recordings could not be merged.</source>
        <translation>Fusion : %1 enregistrements sur %2 n&apos;ont pas pu être fusionnés.</translation>
    </message>
    <message>
        <source>%1 Temperature Logger Path</source>
        <translation>%1 Chemin de l&apos;enregistreur de température</translation>
    </message>
    <message>
        <source>%1 Humidity Logger Path</source>
        <translation>%1 Chemin de l&apos;enregistreur d&apos;humidité</translation>
    </message>
    <message>
        <source>%1 Final Merge Path</source>
        <translation>%1 Chemin de la fusion finale</translation>
    </message>
    <message>
        <source>This file is no valid logger memory dump: %1</source>
        <translation>Ce fichier n&apos;est pas un vidage mémoire d&apos;enregistreur valide : %1</translation>
    </message>
    <message>
        <source>Cannot read the converted memory dump of %1</source>
        <translation>Impossible de lire le vidage mémoire converti de %1</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>This file could not be opened as a recording: %1</source>
        <translation>Ce fichier n&apos;a pas pu être ouvert comme enregistrement : %1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Ouvrir un fichier</translation>
    </message>
    <message>
        <source>This template could not be read: %1</source>
        <translation>Ce modèle n&apos;a pas pu être lu : %1</translation>
    </message>
    <message>
        <source>Only an administrator can set the template password.</source>
        <translation>Seul un administrateur peut définir le mot de passe du modèle.</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Dossier principal</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Ouvrir un fichier modèle</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.vkx)</source>
        <translation>%1 (*.hex);;%2 (*.vkx)</translation>
    </message>
    <message>
        <source>The recording file could not be read: </source>
        <translation>Le fichier d&apos;enregistrement n&apos;a pas pu être lu : </translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Nombre de mesures :</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Démarré le :</translation>
    </message>
    <message>
        <source>Started Time: the format is %1</source>
        <translation>Démarré le : le format est %1</translation>
    </message>
    <message>
        <source>No file name can be built for %1: it would leave the home folder.</source>
        <translation>Aucun nom de fichier ne peut être formé pour %1 : il sortirait du dossier principal.</translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation>%1 Enregistrer le fichier sous...</translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;Fichiers texte (*.txt);;Fichiers Excel (*.csv);;Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Files of this type cannot be saved: %1</source>
        <translation>Les fichiers de ce type ne peuvent pas être enregistrés : %1</translation>
    </message>
    <message>
        <source>%1 has no file yet: skipped.</source>
        <translation>%1 n&apos;a pas encore de fichier : ignoré.</translation>
    </message>
    <message>
        <source>Only a user allowed to configure loggers can select a template.</source>
        <translation>Seul un utilisateur autorisé à configurer des enregistreurs peut choisir un modèle.</translation>
    </message>
    <message>
        <source>The template file cannot be read: </source>
        <translation>Le fichier modèle ne peut pas être lu : </translation>
    </message>
    <message>
        <source>Ready: Connect a %1...</source>
        <translation>Prêt : connectez un %1...</translation>
    </message>
    <message>
        <source>Ready: Connect a logger...</source>
        <translation>Prêt : connectez un enregistreur...</translation>
    </message>
    <message>
        <source>Select a Template</source>
        <translation>Choisir un modèle</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation>Ce dossier principal n&apos;existe pas : </translation>
    </message>
    <message>
        <source>The password was not given: the recording %1 was closed.</source>
        <translation>Le mot de passe n&apos;a pas été saisi : l&apos;enregistrement %1 a été fermé.</translation>
    </message>
    <message>
        <source>The logger was unplugged while the dialog was open: nothing was changed.</source>
        <translation>L&apos;enregistreur a été débranché pendant que la fenêtre était ouverte : rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Another recording became current meanwhile: nothing was changed.</source>
        <translation>Un autre enregistrement est devenu courant entre-temps : rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation>Prêt, veuillez déconnecter l&apos;enregistreur : </translation>
    </message>
    <message>
        <source>Stopped, Ready to Restart</source>
        <translation>Arrêté, prêt à redémarrer</translation>
    </message>
    <message>
        <source>in Delay</source>
        <translation>en délai</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source> (file)</source>
        <translation> (fichier)</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Redémarrer</translation>
    </message>
    <message>
        <source>There is no users file %1.
Create it with the built-in administrator?</source>
        <translation>Il n&apos;y a pas de fichier des utilisateurs %1.
Le créer avec l&apos;administrateur intégré ?</translation>
    </message>
    <message>
        <source>The users file %1 cannot be written. The program ends.</source>
        <translation>Le fichier des utilisateurs %1 ne peut pas être écrit. Le programme s&apos;arrête.</translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 Utilisateur : %3 (n° %4)</translation>
    </message>
    <message>
        <source>The audit trail cannot be written to %1. Its entries are kept and written as soon as it can be.</source>
        <translation>La piste d&apos;audit ne peut pas être écrite dans %1. Ses entrées sont conservées et écrites dès que possible.</translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation>%1 Chemin de destination de la sauvegarde</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Backup done.
</source>
        <translation>Sauvegarde terminée.
</translation>
    </message>
    <message>
        <source>
Success</source>
        <translation>
Réussite</translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation>Échec de la sauvegarde.
Erreur</translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation>%1 Chemin de restauration</translation>
    </message>
    <message>
        <source>Restore done.
</source>
        <translation>Restauration terminée.
</translation>
    </message>
    <message>
        <source>
Success
Restart the Application...</source>
        <translation>
Réussite
Redémarrez l&apos;application...</translation>
    </message>
    <message>
        <source>Restore Failed.
Error</source>
        <translation>Échec de la restauration.
Erreur</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>Attention !

Mot de passe incorrect, veuillez réessayer...</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>Ce nom d&apos;utilisateur est déjà pris : </translation>
    </message>
    <message>
        <source>Remove the %1 disabled users for good?</source>
        <translation>Supprimer définitivement les %1 utilisateurs désactivés ?</translation>
    </message>
    <message>
        <source>Change time out: %1 min</source>
        <translation>Modifier le délai : %1 min</translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 Chemin d&apos;étalonnage des enregistreurs</translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 Chemin des PDF de rapport d&apos;étalonnage</translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 Ouvrir un fichier d&apos;étalonnage de référence</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number: the value is kept.</source>
        <translation>&quot;%1&quot; n&apos;est pas un nombre : la valeur est conservée.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number of points (1 or more): the value is kept.</source>
        <translation>&quot;%1&quot; n&apos;est pas un nombre de points (1 ou plus) : la valeur est conservée.</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>non défini</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1; the stored settings are unchanged.</source>
        <translation>Les paramètres n&apos;ont pas pu être enregistrés dans %1 ; les paramètres enregistrés sont inchangés.</translation>
    </message>
    <message>
        <source>Calibration certificate not written: %1</source>
        <translation>Certificat d&apos;étalonnage non écrit : %1</translation>
    </message>
    <message>
        <source>Calibration file not written: %1</source>
        <translation>Fichier d&apos;étalonnage non écrit : %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one number: nothing was stored. Type the decimal sign as &quot;.&quot;, without group separators.</source>
        <translation>&quot;%1&quot; n&apos;est pas un nombre unique : rien n&apos;a été enregistré. Tapez le séparateur décimal &quot;.&quot;, sans séparateur de milliers.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one number: nothing was stored. Type the decimal sign as &quot;.&quot; or &quot;%2&quot;, without group separators.</source>
        <translation>&quot;%1&quot; n&apos;est pas un nombre unique : rien n&apos;a été enregistré. Tapez le séparateur décimal &quot;.&quot; ou &quot;%2&quot;, sans séparateur de milliers.</translation>
    </message>
    <message>
        <source>The graph&apos;s curve and background were both black: the graph colours were set back to their defaults. Other settings are unchanged.</source>
        <translation>La courbe et le fond du graphique étaient tous deux noirs : les couleurs du graphique ont été remises à leurs valeurs par défaut. Les autres réglages sont inchangés.</translation>
    </message>
    <message>
        <source>The calibration file from the server was not taken: no recording is current.</source>
        <translation>Le fichier d&apos;étalonnage du serveur n&apos;a pas été pris : aucun enregistrement n&apos;est sélectionné.</translation>
    </message>
    <message>
        <source>Calibration not set: the current recording is no logger&apos;s.</source>
        <translation>Étalonnage non appliqué : l&apos;enregistrement sélectionné n&apos;est celui d&apos;aucun enregistreur.</translation>
    </message>
    <message>
        <source>Only an administrator can open the preferences.</source>
        <translation>Seul un administrateur peut ouvrir les préférences.</translation>
    </message>
    <message>
        <source>Production was switched off at the logout.</source>
        <translation>La production a été désactivée à la déconnexion.</translation>
    </message>
    <message>
        <source>Only an administrator can back up or restore the user folder.</source>
        <translation>Seul un administrateur peut sauvegarder ou restaurer le dossier des utilisateurs.</translation>
    </message>
    <message>
        <source>Only a user with the configure right can run the production.</source>
        <translation>Seul un utilisateur ayant le droit de configurer peut lancer la production.</translation>
    </message>
    <message>
        <source>Only a user with the configure right can upgrade firmware.</source>
        <translation>Seul un utilisateur ayant le droit de configurer peut mettre à jour le micrologiciel.</translation>
    </message>
    <message>
        <source>Unknown user name or wrong password.</source>
        <translation>Nom d&apos;utilisateur inconnu ou mot de passe erroné.</translation>
    </message>
    <message>
        <source>Restored: %1</source>
        <translation>Restauré : %1</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>rien</translation>
    </message>
    <message>
        <source>The audit trail holds more than the backup and was kept as it is: %1</source>
        <translation>La piste d&apos;audit contient plus que la sauvegarde et a été conservée telle quelle : %1</translation>
    </message>
    <message>
        <source>
Restart the Application...</source>
        <translation>
Redémarrez l&apos;application...</translation>
    </message>
    <message>
        <source>The certificate&apos;s template places texts over one another: %1</source>
        <translation>Le modèle du certificat place des textes les uns sur les autres : %1</translation>
    </message>
    <message>
        <source>The logger write is still running: the recording is closed once it has ended.</source>
        <translation>L&apos;écriture sur l&apos;enregistreur est toujours en cours : l&apos;enregistrement sera fermé dès qu&apos;elle sera terminée.</translation>
    </message>
    <message>
        <source>The logger write is still running: all recordings are closed once it has ended.</source>
        <translation>L&apos;écriture sur l&apos;enregistreur est toujours en cours : tous les enregistrements seront fermés dès qu&apos;elle sera terminée.</translation>
    </message>
    <message>
        <source>The logger write is still running: open or create the recording again once it has ended.</source>
        <translation>L&apos;écriture sur l&apos;enregistreur est toujours en cours : ouvrez ou créez à nouveau l&apos;enregistrement dès qu&apos;elle sera terminée.</translation>
    </message>
    <message>
        <source>The audit trail cannot be written to %1, nor can its entries be kept on disk: they are lost if the program ends before it can be written.</source>
        <translation>La piste d&apos;audit ne peut pas être écrite dans %1, et ses entrées ne peuvent pas non plus être conservées sur le disque : elles seront perdues si le programme se termine avant qu&apos;elle puisse être écrite.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: the logger cannot store the letters %3.
Nothing was written to the logger.</source>
        <translation>%1 « %2 » : l&apos;enregistreur ne peut pas stocker les caractères %3.
Rien n&apos;a été écrit dans l&apos;enregistreur.</translation>
    </message>
    <message>
        <source>Audit trail entries waiting to be written: %1</source>
        <translation>Entrées de la piste d&apos;audit en attente d&apos;écriture : %1</translation>
    </message>
    <message>
        <source>Audit trail entries waiting to be written: %1 (no more can be kept on disk)</source>
        <translation>Entrées de la piste d&apos;audit en attente d&apos;écriture : %1 (aucune autre ne peut être conservée sur le disque)</translation>
    </message>
    <message>
        <source>Calibration Report: select the recording of the logger whose certificate is wanted.</source>
        <translation>Rapport d&apos;étalonnage : sélectionnez l&apos;enregistrement de l&apos;enregistreur dont le certificat est voulu.</translation>
    </message>
    <message>
        <source>The calibration report closes every open recording and opens the recordings of the folder %1.
Go on?</source>
        <translation>Le rapport d&apos;étalonnage ferme tous les enregistrements ouverts et ouvre les enregistrements du dossier %1.
Continuer ?</translation>
    </message>
    <message>
        <source>The number of points is not set yet: type 1 or more, or press &quot;%1&quot; for the report&apos;s defaults.</source>
        <translation>Le nombre de points n&apos;est pas encore défini : tapez 1 ou plus, ou appuyez sur « %1 » pour les valeurs par défaut du rapport.</translation>
    </message>
    <message>
        <source>Your name &quot;%1&quot;: the logger cannot store the letters %2. It will keep &quot;%3&quot; as the name of who configured it.
Configure the logger with this name?</source>
        <translation>Votre nom « %1 » : l&apos;enregistreur ne peut pas stocker les lettres %2. Il gardera « %3 » comme nom de la personne qui l&apos;a configuré.
Configurer l&apos;enregistreur avec ce nom ?</translation>
    </message>
    <message>
        <source>The logger %1 was not configured: nothing was written to it.</source>
        <translation>L&apos;enregistreur %1 n&apos;a pas été configuré : rien n&apos;y a été écrit.</translation>
    </message>
    <message>
        <source>The logger holds a password of at most 16 bytes: this one takes %1, as letters beyond A to Z take two or more bytes each. The password was not changed.</source>
        <translation>L&apos;enregistreur garde un mot de passe de 16 octets au plus : celui-ci en occupe %1, car les lettres hors de A à Z occupent chacune deux octets ou plus. Le mot de passe n&apos;a pas été modifié.</translation>
    </message>
    <message>
        <source>Logger plugged in: %1</source>
        <translation>Enregistreur branché : %1</translation>
    </message>
    <message>
        <source>Recording file: %1</source>
        <translation>Fichier d&apos;enregistrement : %1</translation>
    </message>
    <message>
        <source>Refused: the rights of your account do not allow this.</source>
        <translation>Refusé : les droits de votre compte ne le permettent pas.</translation>
    </message>
    <message>
        <source>The employee number %1 is held by %2.</source>
        <translation>Le numéro d&apos;employé %1 est attribué à %2.</translation>
    </message>
    <message>
        <source>Restore cancelled</source>
        <translation>Restauration annulée</translation>
    </message>
    <message>
        <source>%1: open or select the recording of the calibration run first.</source>
        <translation>%1 : ouvrez ou sélectionnez d&apos;abord l&apos;enregistrement de l&apos;étalonnage.</translation>
    </message>
    <message>
        <source>The calibration report is off: tick &quot;%1&quot; to find the set points and calculate.</source>
        <translation>Le rapport d&apos;étalonnage est désactivé : cochez &quot;%1&quot; pour trouver les points de consigne et calculer.</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Température interne</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>Humidité interne (%RH)</translation>
    </message>
    <message>
        <source>Internal Light (Lux)</source>
        <translation>Lumière interne (lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Température ambiante</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Température externe</translation>
    </message>
    <message>
        <source>Files cannot be opened now.</source>
        <translation>Les fichiers ne peuvent pas être ouverts maintenant.</translation>
    </message>
    <message>
        <source>The name %1 reads as that of the user %2: the change is not stored.</source>
        <translation>Le nom %1 se lit comme celui de l&apos;utilisateur %2 : la modification n&apos;est pas enregistrée.</translation>
    </message>
    <message>
        <source>The name %1 holds a character that does not show (%2): the change is not stored.</source>
        <translation>Le nom %1 contient un caractère qui ne s&apos;affiche pas (%2) : la modification n&apos;est pas enregistrée.</translation>
    </message>
    <message>
        <source>Users, passwords and the audit trail cannot be stored there.</source>
        <translation>Les utilisateurs, les mots de passe et la piste d&apos;audit ne peuvent pas y être enregistrés.</translation>
    </message>
    <message>
        <source>%1 holds another recording. Replacing it replaces its samples, its comment and its %2 annotations with those of %3.</source>
        <translation>%1 contient un autre enregistrement. Le remplacer remplace ses mesures, son commentaire et ses %2 annotations par ceux de %3.</translation>
    </message>
    <message>
        <source>Its comment: %1</source>
        <translation>Son commentaire : %1</translation>
    </message>
    <message>
        <source>Replace it?</source>
        <translation>Le remplacer ?</translation>
    </message>
    <message>
        <source>%1 is read-only: it was not changed.</source>
        <translation>%1 est en lecture seule : il n'a pas été modifié.</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Non enregistré : %1</translation>
    </message>
    <message>
        <source>The users file holds accounts that break the rules of this version (an older version stored them). They work as before. Mend them on the User / Admin tab: give another name, or remove the account; a change that keeps or gives a name that breaks a rule is not stored.</source>
        <translation>Le fichier des utilisateurs contient des comptes qui enfreignent les règles de cette version (une version antérieure les a enregistrés). Ils fonctionnent comme avant. Corrigez-les dans l&apos;onglet Utilisateur / admin : donnez un autre nom ou supprimez le compte ; une modification qui garde ou donne un nom enfreignant une règle n&apos;est pas enregistrée.</translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation>Zoom ajusté à l&apos;écran</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Réinitialiser le zoom</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Afficher le titre</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Afficher les statistiques</translation>
    </message>
    <message>
        <source>Show Legends</source>
        <translation>Afficher les légendes</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Afficher le tableau des statistiques</translation>
    </message>
    <message>
        <source>Capture Graph</source>
        <translation>Capturer le graphique</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Temperature PDF</source>
        <translation>Régler la plage du graphique sur le PDF de température</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Humidity PDF</source>
        <translation>Régler la plage du graphique sur le PDF d&apos;humidité</translation>
    </message>
    <message>
        <source>Set Report Start</source>
        <translation>Définir le début du rapport</translation>
    </message>
    <message>
        <source>Set Report Stop</source>
        <translation>Définir la fin du rapport</translation>
    </message>
    <message>
        <source>intTemp.</source>
        <translation>Temp. int.</translation>
    </message>
    <message>
        <source>intHum.</source>
        <translation>Hum. int.</translation>
    </message>
    <message>
        <source>intLight</source>
        <translation>Lum. int.</translation>
    </message>
    <message>
        <source>ambient T.</source>
        <translation>T. ambiante</translation>
    </message>
    <message>
        <source>extTemp.</source>
        <translation>Temp. ext.</translation>
    </message>
    <message>
        <source>The program ends. The Remote path is the setting filePathUA in %1 (modeRemoteFilePathUA=0 there takes this account&apos;s own user folder instead).</source>
        <translation>Le programme s&apos;arrête. Le chemin distant est le réglage filePathUA de %1 (modeRemoteFilePathUA=0 y prend à la place le dossier utilisateur propre à ce compte).</translation>
    </message>
    <message>
        <source>The comment typed for %1 can be kept in no file: closing drops it. Close anyway?</source>
        <translation>Le commentaire saisi pour %1 ne peut être gardé dans aucun fichier : fermer l&apos;abandonne. Fermer quand même ?</translation>
    </message>
    <message>
        <source>The annotations of %1 are in no file until the recording is saved: a recovery copy keeps them meanwhile.</source>
        <translation>Les annotations de %1 ne sont dans aucun fichier tant que l&apos;enregistrement n&apos;est pas sauvegardé : une copie de récupération les garde en attendant.</translation>
    </message>
    <message>
        <source>The annotations of %1 are in no file, and the rights of your account do not allow saving them.</source>
        <translation>Les annotations de %1 ne sont dans aucun fichier, et les droits de votre compte ne permettent pas de les sauvegarder.</translation>
    </message>
    <message>
        <source>The annotations of %1 were in no file and could not be saved: a recovery copy keeps them, and the next start puts them in a file.</source>
        <translation>Les annotations de %1 n&apos;étaient dans aucun fichier et n&apos;ont pas pu être sauvegardées : une copie de récupération les garde, et le prochain démarrage les met dans un fichier.</translation>
    </message>
    <message>
        <source>What was added to %1 is in no file, and its recovery copy could not be written.</source>
        <translation>Ce qui a été ajouté à %1 n&apos;est dans aucun fichier, et sa copie de récupération n&apos;a pas pu être écrite.</translation>
    </message>
    <message>
        <source>When the program ended at %1, it could show nobody what it did: %2</source>
        <translation>Quand le programme s&apos;est arrêté à %1, il n&apos;a pu montrer à personne ce qu&apos;il a fait : %2</translation>
    </message>
    <message>
        <source>A recovery copy of what was added to %1 in the session of %2 was found: the rights of that account do not allow saving it, so it was dropped.</source>
        <translation>Une copie de récupération de ce qui a été ajouté à %1 pendant la session de %2 a été trouvée : les droits de ce compte ne permettent pas de la sauvegarder, elle a donc été abandonnée.</translation>
    </message>
    <message>
        <source>A recovery copy keeps what was added to %1 in the session of %2, and no file could be named for it: it stays in %3.</source>
        <translation>Une copie de récupération garde ce qui a été ajouté à %1 pendant la session de %2, et aucun fichier n&apos;a pu être nommé pour cela : elle reste dans %3.</translation>
    </message>
    <message>
        <source>A recovery copy keeps what was added to %1 in the session of %2: it could not be put in %3, and stays in %4 for the next start.</source>
        <translation>Une copie de récupération garde ce qui a été ajouté à %1 pendant la session de %2 : cela n&apos;a pas pu être mis dans %3, et reste dans %4 pour le prochain démarrage.</translation>
    </message>
    <message>
        <source>A recovery copy kept the comment and the annotations added to %1 in the session of %2 (%3): they are in %4 now.</source>
        <translation>Une copie de récupération a gardé le commentaire et les annotations ajoutés à %1 pendant la session de %2 (%3) : ils sont maintenant dans %4.</translation>
    </message>
    <message>
        <source>A recovery copy kept the comment typed for %1 in the session of %2 (%3): it is in %4 now.</source>
        <translation>Une copie de récupération a gardé le commentaire saisi pour %1 pendant la session de %2 (%3) : il est maintenant dans %4.</translation>
    </message>
    <message>
        <source>A recovery copy kept the annotations added to %1 in the session of %2 (%3): they are in %4 now.</source>
        <translation>Une copie de récupération a gardé les annotations ajoutées à %1 pendant la session de %2 (%3) : elles sont maintenant dans %4.</translation>
    </message>
    <message>
        <source>What was added to %1 earlier is kept in a recovery copy: %2</source>
        <translation>Ce qui a été ajouté à %1 auparavant est gardé dans une copie de récupération : %2</translation>
    </message>
    <message>
        <source>What was added to %1 earlier is shown again: %2 holds it.</source>
        <translation>Ce qui a été ajouté à %1 auparavant est de nouveau affiché : %2 le contient.</translation>
    </message>
    <message>
        <source>What was added to %1 earlier is in %2: open it to see it.</source>
        <translation>Ce qui a été ajouté à %1 auparavant est dans %2 : ouvrez-le pour le voir.</translation>
    </message>
    <message>
        <source>A graph of several recordings keeps no annotations: nothing was added. Show one recording alone to annotate it.</source>
        <translation>Un graphique de plusieurs enregistrements ne garde pas d&apos;annotations : rien n&apos;a été ajouté. Affichez un seul enregistrement pour l&apos;annoter.</translation>
    </message>
    <message>
        <source>The recording of %1 cannot keep annotations (only multi-sensor LCD recordings keep them): nothing was added.</source>
        <translation>L&apos;enregistrement de %1 ne peut pas garder d&apos;annotations (seuls les enregistrements LCD multicapteurs les gardent) : rien n&apos;a été ajouté.</translation>
    </message>
    <message>
        <source>Refused: the rights of your account do not allow saving, and an annotation is kept only in the recording&apos;s file: nothing was added.</source>
        <translation>Refusé : les droits de votre compte ne permettent pas de sauvegarder, et une annotation n&apos;est gardée que dans le fichier de l&apos;enregistrement : rien n&apos;a été ajouté.</translation>
    </message>
    <message>
        <source>The recording of %1 was downloaded and added to the list: it is shown once you have ended what you are typing.</source>
        <translation>L&apos;enregistrement de %1 a été téléchargé et ajouté à la liste : il s&apos;affiche dès que vous avez terminé ce que vous saisissez.</translation>
    </message>
    <message>
        <source>%1: the change is not stored.</source>
        <translation>%1 : la modification n&apos;est pas enregistrée.</translation>
    </message>
    <message>
        <source>backup folder</source>
        <translation>dossier de sauvegarde</translation>
    </message>
    <message>
        <source>The users file %1 is not taken. It is left as it is and the program ends.</source>
        <translation>Le fichier des utilisateurs %1 n&apos;est pas pris. Il est laissé tel quel et le programme se termine.</translation>
    </message>
    <message>
        <source>To start again, put the users file of a backup in its place by hand: move this file aside (keep it for whoever looks into it) and copy the file &quot;ua.bin&quot; of a backup folder of the user folder to %1, for example:</source>
        <translation>Pour redémarrer, remettez à la main le fichier des utilisateurs d&apos;une sauvegarde à sa place : mettez ce fichier de côté (gardez-le pour qui l&apos;examinera) et copiez le fichier &quot;ua.bin&quot; d&apos;un dossier de sauvegarde du dossier des utilisateurs vers %1, par exemple :</translation>
    </message>
    <message>
        <source>Without a backup, move the file aside alone: the next start makes a users file with the built-in administrator alone (an empty password), and says so in the audit trail.</source>
        <translation>Sans sauvegarde, mettez seulement le fichier de côté : le prochain démarrage crée un fichier des utilisateurs avec le seul administrateur intégré (mot de passe vide) et l&apos;indique dans la piste d&apos;audit.</translation>
    </message>
</context>
<context>
    <name>PickedFolder</name>
    <message>
        <source>%1 is a link, not a file of the folder: it was not read.</source>
        <translation>%1 est un lien, pas un fichier du dossier : il n&apos;a pas été lu.</translation>
    </message>
</context>
<context>
    <name>ProtectedFolders</name>
    <message>
        <source>%1 lies in the folder where the program keeps its users, audit trail or settings. Nothing was written there; choose another place.</source>
        <translation>%1 se trouve dans le dossier où le programme conserve ses utilisateurs, sa piste d&apos;audit ou ses réglages. Rien n&apos;y a été écrit ; choisissez un autre emplacement.</translation>
    </message>
    <message>
        <source>%1 is a file the program reads back (a calibration file or the production log). Nothing was written there; choose another name.</source>
        <translation>%1 est un fichier que le programme relit (un fichier d&apos;étalonnage ou le journal de production). Rien n&apos;y a été écrit ; choisissez un autre nom.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Température max. :</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Température min. :</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Température moy. :</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>Température cinétique moyenne :</translation>
    </message>
    <message>
        <source>Max.T.</source>
        <translation>T.max.</translation>
    </message>
    <message>
        <source>Min.T.</source>
        <translation>T.min.</translation>
    </message>
    <message>
        <source>Avg.T.</source>
        <translation>T.moy.</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>MKT</translation>
    </message>
    <message>
        <source>Max.H.</source>
        <translation>H.max.</translation>
    </message>
    <message>
        <source>Min.H.</source>
        <translation>H.min.</translation>
    </message>
    <message>
        <source>Avg.H.</source>
        <translation>H.moy.</translation>
    </message>
    <message>
        <source>Max.L.</source>
        <translation>L.max.</translation>
    </message>
    <message>
        <source>Min.L.</source>
        <translation>L.min.</translation>
    </message>
    <message>
        <source>Avg.L.</source>
        <translation>L.moy.</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Nombre de mesures :</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Pile :</translation>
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
        <translation>Statut :</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Numéro de trajet :</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Trajets restants :</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Temp. cinétique moy. :</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Signets actifs :</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Durée du trajet :</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Temps conforme :</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Démarré le :</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Arrêté le :</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Démarré par :</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Arrêté par :</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Mémoire utilisée :</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Fichier créé le :</translation>
    </message>
</context>
<context>
    <name>SaveFailureText</name>
    <message>
        <source>This home path is a file, not a folder: %1</source>
        <translation>Ce chemin d&apos;accueil est un fichier, pas un dossier : %1</translation>
    </message>
    <message>
        <source>Its folder is a file.</source>
        <translation>Son dossier est un fichier.</translation>
    </message>
    <message>
        <source>Its folder does not exist.</source>
        <translation>Son dossier n&apos;existe pas.</translation>
    </message>
    <message>
        <source>There is no space left on the disk.</source>
        <translation>Il n&apos;y a plus de place sur le disque.</translation>
    </message>
    <message>
        <source>The file would be larger than the system allows.</source>
        <translation>Le fichier dépasserait la taille que le système autorise.</translation>
    </message>
    <message>
        <source>There is no right to write there: the folder or the disk is write-protected.</source>
        <translation>L&apos;écriture n&apos;y est pas autorisée : le dossier ou le disque est protégé en écriture.</translation>
    </message>
    <message>
        <source>A folder has this name.</source>
        <translation>Un dossier porte ce nom.</translation>
    </message>
    <message>
        <source>The system says: %1</source>
        <translation>Le système indique : %1</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: %1</source>
        <translation>Ce dossier principal n&apos;existe pas : %1</translation>
    </message>
    <message>
        <source>The file could not be saved: %1</source>
        <translation>Le fichier n&apos;a pas pu être enregistré : %1</translation>
    </message>
</context>
<context>
    <name>ScratchFile</name>
    <message>
        <source>The temporary file %1 cannot be made: %2</source>
        <translation>Impossible de créer le fichier temporaire %1 : %2</translation>
    </message>
    <message>
        <source>no private temporary folder</source>
        <translation>aucun dossier temporaire privé</translation>
    </message>
    <message>
        <source>The temporary file %1 cannot be written: %2</source>
        <translation>Impossible d&apos;écrire le fichier temporaire %1 : %2</translation>
    </message>
    <message>
        <source>The text was not read: the program&apos;s own copy of it in memory, which it reads through /proc/self/fd, could not be made or reached (%1).</source>
        <translation>Le texte n&apos;a pas été lu : la copie que le programme en garde en mémoire, qu&apos;il lit par /proc/self/fd, n&apos;a pas pu être créée ou atteinte (%1).</translation>
    </message>
</context>
<context>
    <name>ServerReply</name>
    <message>
        <source>the server&apos;s reply is malformed (compressed, which was not asked for)</source>
        <translation>la réponse du serveur est mal formée (compressée, ce qui n&apos;a pas été demandé)</translation>
    </message>
    <message>
        <source>the server&apos;s reply is larger than %1 bytes</source>
        <translation>la réponse du serveur dépasse %1 octets</translation>
    </message>
    <message>
        <source>no complete answer from the server within %1 s</source>
        <translation>aucune réponse complète du serveur en %1 s</translation>
    </message>
    <message>
        <source>no vendor server is set</source>
        <translation>aucun serveur du fournisseur n&apos;est défini</translation>
    </message>
    <message>
        <source>no answer from the server (time-out)</source>
        <translation>pas de réponse du serveur (délai dépassé)</translation>
    </message>
    <message>
        <source>the server answered HTTP %1</source>
        <translation>le serveur a répondu HTTP %1</translation>
    </message>
    <message>
        <source>the server&apos;s reply is malformed (a head or chunk line too long, or broken framing)</source>
        <translation>la réponse du serveur est mal formée (une ligne d&apos;en-tête ou de bloc trop longue, ou un découpage défectueux)</translation>
    </message>
    <message>
        <source>the request could not be started</source>
        <translation>la requête n&apos;a pas pu être lancée</translation>
    </message>
</context>
<context>
    <name>StoreFile</name>
    <message>
        <source>%1 is not a plain file of the program&apos;s own (a link, a special file, a file with a second name or another account&apos;s file): it was neither read nor written.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire propre au programme (un lien, un fichier spécial, un fichier portant un second nom ou le fichier d&apos;un autre compte) : il n&apos;a été ni lu ni écrit.</translation>
    </message>
    <message>
        <source>%1 is larger than a file of its kind can be: it was neither read nor written.</source>
        <translation>%1 est plus grand qu&apos;un fichier de ce type ne peut l&apos;être : il n&apos;a été ni lu ni écrit.</translation>
    </message>
    <message>
        <source>The folder %1 is a link to another folder: %2 was neither read nor written there.</source>
        <translation>Le dossier %1 est un lien vers un autre dossier : %2 n&apos;y a été ni lu ni écrit.</translation>
    </message>
    <message>
        <source>The folder %1 is not the user folder the program started with (its share or drive may be away, or another folder was put in its place): %2 was neither read nor written there.</source>
        <translation>Le dossier %1 n&apos;est pas le dossier utilisateur avec lequel le programme a démarré (son partage ou son disque est peut-être absent, ou un autre dossier a été mis à sa place) : %2 n&apos;y a été ni lu ni écrit.</translation>
    </message>
    <message>
        <source>The users file %1 is missing from the user folder %2: %3 was neither read nor written there.</source>
        <translation>Le fichier des utilisateurs %1 est absent du dossier utilisateur %2 : %3 n&apos;y a été ni lu ni écrit.</translation>
    </message>
    <message>
        <source>%1 is being written by another window, program or account: it was not written now. Try again in a moment.</source>
        <translation>%1 est en cours d&apos;écriture par une autre fenêtre, un autre programme ou un autre compte : il n&apos;a pas été écrit maintenant. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>%1 is not a lock file of the program&apos;s own (a link, a special file, a folder or another account&apos;s file stands there): %2 cannot be written until it is removed. Remove it, or ask the owner of that folder to.</source>
        <translation>%1 n&apos;est pas un fichier de verrou du programme (un lien, un fichier spécial, un dossier ou le fichier d&apos;un autre compte s&apos;y trouve) : %2 ne peut pas être écrit tant qu&apos;il n&apos;est pas supprimé. Supprimez-le, ou demandez au propriétaire de ce dossier de le faire.</translation>
    </message>
    <message>
        <source>%1 holds no lock of the program&apos;s, and no window holds it: %2 cannot be written until it is removed. Remove it, or ask the owner of that folder to.</source>
        <translation>%1 n&apos;est pas un verrou du programme et aucune fenêtre ne le tient : %2 ne peut pas être écrit tant qu&apos;il n&apos;est pas supprimé. Supprimez-le ou demandez au propriétaire de ce dossier de le faire.</translation>
    </message>
    <message>
        <source>The way to %1 passes %2, a link of another account in a folder that belongs neither to you nor to that account: the link was not followed, and the file was neither read nor written.</source>
        <translation>Le chemin vers %1 passe par %2, un lien d&apos;un autre compte dans un dossier qui n&apos;appartient ni à vous ni à ce compte : le lien n&apos;a pas été suivi, et le fichier n&apos;a été ni lu ni écrit.</translation>
    </message>
    <message>
        <source>The way to %1 passes %2, a link of another account in a folder that others can write: the link was not followed, and the file was neither read nor written.</source>
        <translation>Le chemin vers %1 passe par %2, un lien d&apos;un autre compte dans un dossier où d&apos;autres peuvent écrire : le lien n&apos;a pas été suivi, et le fichier n&apos;a été ni lu ni écrit.</translation>
    </message>
    <message>
        <source>The way to %1 passes %2, a link of another account reached through %3, which someone other than you or root could have put there: the link was not followed, and the file was neither read nor written.</source>
        <translation>Le chemin vers %1 passe par %2, un lien d&apos;un autre compte atteint par %3, que quelqu&apos;un d&apos;autre que vous ou root aurait pu placer là : le lien n&apos;a pas été suivi, et le fichier n&apos;a été ni lu ni écrit.</translation>
    </message>
    <message>
        <source>%1 was not read: the program&apos;s own copy of its text in memory, which it reads through /proc/self/fd, could not be made or reached (%2). The file itself is as it was.</source>
        <translation>%1 n&apos;a pas été lu : la copie de son texte que le programme garde en mémoire, qu&apos;il lit par /proc/self/fd, n&apos;a pas pu être créée ou atteinte (%2). Le fichier lui-même est resté tel quel.</translation>
    </message>
    <message>
        <source>%1 is a lock left behind by %2: the program that held it no longer runs, and you may not remove it from that folder. %3 cannot be written until it is removed: ask the owner or an administrator to remove it.</source>
        <translation>%1 est un verrou laissé par %2 : le programme qui le tenait ne tourne plus, et vous ne pouvez pas le supprimer de ce dossier. %3 ne peut pas être écrit tant qu&apos;il n&apos;est pas supprimé : demandez au propriétaire ou à un administrateur de le supprimer.</translation>
    </message>
    <message>
        <source>%1 has a second name (a hard link that another account or program made to it), through which it could be changed unseen: it was neither read nor written. Copy it to a new file and put the copy in its place, which ends the second name.</source>
        <translation>%1 porte un second nom (un lien physique qu&apos;un autre compte ou programme a créé vers lui), par lequel il pourrait être modifié à votre insu : il n&apos;a été ni lu ni écrit. Copiez-le dans un nouveau fichier et mettez la copie à sa place, ce qui met fin au second nom.</translation>
    </message>
    <message>
        <source>The way to %1 passes %2, a link with a second name in a folder that others can write, which anyone who can write there could have given it: the link was not followed, and the file was neither read nor written.</source>
        <translation>Le chemin vers %1 passe par %2, un lien portant un second nom dans un dossier où d&apos;autres peuvent écrire, que quiconque peut écrire là aurait pu lui donner : le lien n&apos;a pas été suivi, et le fichier n&apos;a été ni lu ni écrit.</translation>
    </message>
</context>
<context>
    <name>StoreSet</name>
    <message>
        <source>%1 could not be put in place (%2): nothing was changed.</source>
        <translation>%1 n&apos;a pas pu être mis en place (%2) : rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <source>the folder was moved or replaced while it was restored</source>
        <translation>le dossier a été déplacé ou remplacé pendant la restauration</translation>
    </message>
    <message>
        <source>%1 could not be put in place (%2), and the files already replaced could not all be put back: the program&apos;s next start puts them back.</source>
        <translation>%1 n&apos;a pas pu être mis en place (%2), et les fichiers déjà remplacés n&apos;ont pas tous pu être remis : le prochain démarrage du programme les remet.</translation>
    </message>
    <message>
        <source>a link, a folder or a special file has its name</source>
        <translation>un lien, un dossier ou un fichier spécial porte son nom</translation>
    </message>
    <message>
        <source>the folder was moved or replaced while the files were written</source>
        <translation>le dossier a été déplacé ou remplacé pendant l&apos;écriture des fichiers</translation>
    </message>
</context>
<context>
    <name>VolumeFile</name>
    <message>
        <source>The logger volume %1 holds an unexpected file: %2</source>
        <translation>Le volume de l&apos;enregistreur %1 contient un fichier inattendu : %2</translation>
    </message>
    <message>
        <source>The logger volume %1 holds a file larger than the logger&apos;s memory: %2</source>
        <translation>Le volume de l&apos;enregistreur %1 contient un fichier plus grand que la mémoire de l&apos;enregistreur : %2</translation>
    </message>
</context>
<context>
    <name>WrittenFile</name>
    <message>
        <source>%1 is not an ordinary file: a link, a pipe or a device has this name. Nothing was written.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire : un lien, un tube ou un périphérique porte ce nom. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>%1 is a link of another account in a folder that others can write: it was not followed. Nothing was written.</source>
        <translation>%1 est un lien d&apos;un autre compte dans un dossier où d&apos;autres peuvent écrire : il n&apos;a pas été suivi. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>%1 is a link of another account reached through %2, which someone other than you or root could have put there: it was not followed. Nothing was written.</source>
        <translation>%1 est un lien d&apos;un autre compte atteint par %2, que quelqu&apos;un d&apos;autre que vous ou root aurait pu placer là : il n&apos;a pas été suivi. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>%1 is no longer the file that was opened: it was replaced or moved since. Nothing was written.</source>
        <translation>%1 n&apos;est plus le fichier qui a été ouvert : il a été remplacé ou déplacé depuis. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>%1 was made by another program while this file was being saved: it was left as it is. Nothing was written.</source>
        <translation>%1 a été créé par un autre programme pendant l&apos;enregistrement de ce fichier : il reste tel quel. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>%1 is a link of another account in a folder that belongs neither to you nor to that account: it was not followed. Nothing was written.</source>
        <translation>%1 est un lien d&apos;un autre compte dans un dossier qui n&apos;appartient ni à vous ni à ce compte : il n&apos;a pas été suivi. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>%1 is a link with a second name in a folder that others can write: anyone who can write there could have given it this name, so it was not followed. Nothing was written.</source>
        <translation>%1 est un lien portant un second nom dans un dossier où d&apos;autres peuvent écrire : quiconque peut écrire là aurait pu lui donner ce nom, il n&apos;a donc pas été suivi. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>%1 has a second name (a hard link to it elsewhere), through which it could be changed unseen: nothing was written. Copy it to a new file in its place, which ends the second name, or write under another name.</source>
        <translation>%1 porte un second nom (un lien physique vers lui ailleurs), par lequel il pourrait être modifié à votre insu : rien n&apos;a été écrit. Copiez-le dans un nouveau fichier à sa place, ce qui met fin au second nom, ou écrivez sous un autre nom.</translation>
    </message>
    <message>
        <source>%1 belongs to another account (%2): nothing was written. Save under another name, or ask %2 to remove it.</source>
        <translation>%1 appartient à un autre compte (%2) : rien n&apos;a été écrit. Enregistrez sous un autre nom, ou demandez à %2 de le supprimer.</translation>
    </message>
</context>
<context>
    <name>NamedRecordingFile</name>
    <message>
        <source>%1 is kept: it holds what this recording lacks.</source>
        <translation>%1 est conservé : il contient ce qui manque à cet enregistrement.</translation>
    </message>
    <message>
        <source>The comment and the annotations of %1 are carried over.</source>
        <translation>Le commentaire et les annotations de %1 sont repris.</translation>
    </message>
    <message>
        <source>The comment of %1 is carried over.</source>
        <translation>Le commentaire de %1 est repris.</translation>
    </message>
    <message>
        <source>The annotations of %1 are carried over.</source>
        <translation>Les annotations de %1 sont reprises.</translation>
    </message>
    <message>
        <source>Not saved again: %1 holds this recording already.</source>
        <translation>Pas enregistré à nouveau : %1 contient déjà cet enregistrement.</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Enregistré :</translation>
    </message>
    <message>
        <source>Nothing was written to %1: what would replace it lacks samples it holds.</source>
        <translation>Rien n’a été écrit dans %1 : ce qui le remplacerait n’a pas toutes les mesures qu’il contient.</translation>
    </message>
</context>
<context>
    <name>PrivateFolder</name>
    <message>
        <source>%1 is another account&apos;s folder, or one that could not be closed to others: the program keeps nothing of its own there. Choose another folder, or have its owner give it to you.</source>
        <translation>%1 est le dossier d&apos;un autre compte, ou un dossier qui n&apos;a pas pu être fermé aux autres : le programme n&apos;y garde rien de ce qui lui appartient. Choisissez un autre dossier, ou demandez à son propriétaire de vous le donner.</translation>
    </message>
    <message>
        <source>%1 is a link, or the way to it passes a link the program does not follow: the program keeps nothing of its own there. Choose another folder.</source>
        <translation>%1 est un lien, ou le chemin qui y mène passe par un lien que le programme ne suit pas : le programme n&apos;y garde rien de ce qui lui appartient. Choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>%1 could not be made a folder of your own (%2): the program keeps nothing of its own there.</source>
        <translation>%1 n&apos;a pas pu devenir un dossier qui vous appartient (%2) : le programme n&apos;y garde rien de ce qui lui appartient.</translation>
    </message>
</context>
<context>
    <name>RecordJournal</name>
    <message>
        <source>Changes of records cut by the end of the program before their entries were written: %1. The audit trail now says how each ended.</source>
        <translation>Modifications d'enregistrements interrompues par la fin du programme avant l'écriture de leurs entrées : %1. La piste d'audit indique maintenant comment chacune s'est terminée.</translation>
    </message>
    <message>
        <source>Damaged records of the record journal were kept aside in %1: the audit trail names them.</source>
        <translation>Les enregistrements endommagés du journal des enregistrements ont été mis de côté dans %1 : la piste d'audit les mentionne.</translation>
    </message>
</context>
<context>
    <name>RecordDoor</name>
    <message>
        <source>%1 was not changed: its entry in the audit trail could not be kept on disk first.</source>
        <translation>%1 n'a pas été modifié : son entrée dans la piste d'audit n'a pas pu être conservée d'abord sur le disque.</translation>
    </message>
    <message>
        <source>it belongs to another account (%1)</source>
        <translation>il appartient à un autre compte (%1)</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>il est en lecture seule</translation>
    </message>
    <message>
        <source>Saved: %1 (%2 could not be replaced: %3)</source>
        <translation>Enregistré : %1 (%2 n'a pas pu être remplacé : %3)</translation>
    </message>
</context>
<context>
    <name>AccountName</name>
    <message>
        <source>user ID %1</source>
        <translation>ID utilisateur %1</translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>%1 changed while it was being written (another window, program or account replaced or moved it, or its folder): nothing was written. Try again.</source>
        <translation>%1 a changé pendant son écriture (une autre fenêtre, un autre programme ou un autre compte l&apos;a remplacé ou déplacé, ou a remplacé ou déplacé son dossier) : rien n&apos;a été écrit. Réessayez.</translation>
    </message>
</context>
</TS>
