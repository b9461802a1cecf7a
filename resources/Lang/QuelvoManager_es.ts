<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AlarmStatus</name>
    <message>
        <source>ALARM</source>
        <extracomment>Status of a recording: at least one alarm level was triggered.</extracomment>
        <translation>ALARMA</translation>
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
        <translation>%1 es un enlace, un archivo o la carpeta de otra cuenta: las entradas del registro de auditoría que no se pueden escribir no se guardan allí.</translation>
    </message>
</context>
<context>
    <name>AuditText</name>
    <message>
        <source>[damaged bytes: %1]</source>
        <translation>[bytes dañados: %1]</translation>
    </message>
    <message>
        <source>[the first %1 bytes of this day are not shown: the day is too large to be shown whole]
</source>
        <translation>[los primeros %1 bytes de este día no se muestran: el día es demasiado grande para mostrarse entero]
</translation>
    </message>
</context>
<context>
    <name>AuditEntryReader</name>
    <message>
        <source>from byte %1 on: %2</source>
        <translation>a partir del byte %1: %2</translation>
    </message>
    <message>
        <source>a line that is no entry&apos;s header</source>
        <translation>una línea que no es la cabecera de una entrada</translation>
    </message>
    <message>
        <source>a message with characters that no entry holds</source>
        <translation>un mensaje con caracteres que ninguna entrada contiene</translation>
    </message>
    <message>
        <source>a message that reads as an entry&apos;s header</source>
        <translation>un mensaje que se lee como la cabecera de una entrada</translation>
    </message>
    <message>
        <source>an entry not ended by an empty line</source>
        <translation>una entrada que no termina con una línea vacía</translation>
    </message>
    <message>
        <source>a line longer than any entry&apos;s</source>
        <translation>una línea más larga que la de cualquier entrada</translation>
    </message>
    <message>
        <source>an entry that is not whole</source>
        <translation>una entrada que no está completa</translation>
    </message>
</context>
<context>
    <name>CAbout</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>Nombre de la empresa</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>Nombre de la aplicación</translation>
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
&lt;li&gt;Preferencias: perfiles de configuración exportados a un archivo JSON e importados desde él.&lt;/li&gt;
&lt;li&gt;Preferencias: rangos X e Y manuales del gráfico del PDF del registrador.&lt;/li&gt;
&lt;li&gt;Temas del gráfico Blanco, Gris y Oscuro.&lt;/li&gt;
&lt;li&gt;Zona horaria del registrador tomada de la ubicación elegida, con horario de verano.&lt;/li&gt;
&lt;/ul&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Developed by the %1 software team</source>
        <translation>Desarrollado por el equipo de software de %1</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
</context>
<context>
    <name>CCal</name>
    <message>
        <source>the number of points does not allow the fit.</source>
        <translation>el número de puntos no permite el ajuste.</translation>
    </message>
    <message>
        <source>points share a reference value, so they do not determine every coefficient.</source>
        <translation>varios puntos comparten un valor de referencia, por lo que no determinan todos los coeficientes.</translation>
    </message>
    <message>
        <source>the solver failed (%1).</source>
        <translation>el cálculo ha fallado (%1).</translation>
    </message>
    <message>
        <source>a coefficient is not a finite number.</source>
        <translation>un coeficiente no es un número finito.</translation>
    </message>
    <message>
        <source>points share a reference value, so they do not determine the slope.</source>
        <translation>varios puntos comparten un valor de referencia, por lo que no determinan la pendiente.</translation>
    </message>
    <message>
        <source>Temperature fit not made: the calibration file holds fewer than its %1 points; its coefficients are kept.</source>
        <translation>Ajuste de temperatura no realizado: el archivo de calibración tiene menos de sus %1 puntos; se conservan sus coeficientes.</translation>
    </message>
    <message>
        <source>Temperature fit not made: %1</source>
        <translation>Ajuste de temperatura no realizado: %1</translation>
    </message>
    <message>
        <source>an adjustment is not a finite number.</source>
        <translation>una corrección no es un número finito.</translation>
    </message>
    <message>
        <source>Humidity fit not made: the calibration file holds fewer than its %1 points; its coefficients are kept.</source>
        <translation>Ajuste de humedad no realizado: el archivo de calibración tiene menos de sus %1 puntos; se conservan sus coeficientes.</translation>
    </message>
    <message>
        <source>Humidity fit not made: %1</source>
        <translation>Ajuste de humedad no realizado: %1</translation>
    </message>
    <message>
        <source>Logger Error (°C)</source>
        <translation>Error del registrador (°C)</translation>
    </message>
    <message>
        <source>Logger Error (%%R.H.)</source>
        <translation>Error del registrador (%%R.H.)</translation>
    </message>
    <message>
        <source>Trend Error (°C)</source>
        <translation>Error de tendencia (°C)</translation>
    </message>
    <message>
        <source>Trend Error (%%R.H.)</source>
        <translation>Error de tendencia (%%R.H.)</translation>
    </message>
    <message>
        <source>Error after adjustment (°C)</source>
        <translation>Error tras el ajuste (°C)</translation>
    </message>
    <message>
        <source>Error after adjustment (%%R.H.)</source>
        <translation>Error tras el ajuste (%%R.H.)</translation>
    </message>
    <message>
        <source>Trend after adjustment (°C)</source>
        <translation>Tendencia tras el ajuste (°C)</translation>
    </message>
    <message>
        <source>Trend after adjustment (%%R.H.)</source>
        <translation>Tendencia tras el ajuste (%%R.H.)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatura (°C)</translation>
    </message>
    <message>
        <source>Humidity (%%R.H.)</source>
        <translation>Humedad (%%R.H.)</translation>
    </message>
    <message>
        <source>Error (°C)</source>
        <translation>Error (°C)</translation>
    </message>
    <message>
        <source>Error (%%R.H.)</source>
        <translation>Error (%%R.H.)</translation>
    </message>
</context>
<context>
    <name>CCalReport</name>
    <message>
        <source>%1: the reference file cannot be opened</source>
        <translation>%1: no se puede abrir el archivo de referencia</translation>
    </message>
    <message>
        <source>fewer than four fields</source>
        <translation>menos de cuatro campos</translation>
    </message>
    <message>
        <source>no date and time</source>
        <translation>sin fecha ni hora</translation>
    </message>
    <message>
        <source>impossible date or time</source>
        <translation>fecha u hora imposible</translation>
    </message>
    <message>
        <source>value is no number</source>
        <translation>el valor no es un número</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n lines skipped, first: line %2 (%3)</source>
        <translation>
            <numerusform>%1: %n línea omitida, primera: línea %2 (%3)</numerusform>
            <numerusform>%1: %n líneas omitidas, primera: línea %2 (%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatura (°C)</translation>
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
        <translation> delta:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Cons.</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>Ref.</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Registrador</translation>
    </message>
    <message>
        <source>Err.</source>
        <translation>Err.</translation>
    </message>
    <message>
        <source>Pts.</source>
        <translation>Ptos.</translation>
    </message>
    <message>
        <source>Initialize CalCert Auto process...</source>
        <translation>Iniciando el proceso automático de CalCert...</translation>
    </message>
    <message>
        <source>Select Logger:%1</source>
        <translation>Seleccionar registrador:%1</translation>
    </message>
    <message>
        <source>Set As Found:%1</source>
        <translation>Marcar &quot;como se encontró&quot;:%1</translation>
    </message>
    <message>
        <source>Set As Left:%1</source>
        <translation>Marcar &quot;como se dejó&quot;:%1</translation>
    </message>
    <message>
        <source>Set Adjust:%1</source>
        <translation>Aplicar ajuste:%1</translation>
    </message>
    <message>
        <source>Check results:%1</source>
        <translation>Comprobar resultados:%1</translation>
    </message>
    <message>
        <source>Create CalCert Report:%1</source>
        <translation>Crear informe CalCert:%1</translation>
    </message>
    <message>
        <source>%1: the text size %2 is outside 1 to 300.</source>
        <translation>%1: el tamaño de texto %2 está fuera del intervalo de 1 a 300.</translation>
    </message>
    <message>
        <source>The certificate image %1 does not exist.</source>
        <translation>La imagen del certificado %1 no existe.</translation>
    </message>
    <message>
        <source>The certificate image %1 is not a JPEG file.</source>
        <translation>La imagen del certificado %1 no es un archivo JPEG.</translation>
    </message>
    <message>
        <source>Certificate template line %1 &quot;%2&quot;</source>
        <translation>Línea %1 de la plantilla del certificado &quot;%2&quot;</translation>
    </message>
    <message>
        <source>The certificate template&apos;s last placed line</source>
        <translation>La última línea colocada de la plantilla del certificado</translation>
    </message>
    <message>
        <source>The certificate template %1 does not exist.</source>
        <translation>La plantilla del certificado %1 no existe.</translation>
    </message>
    <message>
        <source>The certificate document could not be created.</source>
        <translation>No se pudo crear el documento del certificado.</translation>
    </message>
    <message>
        <source>The certificate document could not be written (libharu error 0x%1).</source>
        <translation>No se pudo escribir el documento del certificado (error de libharu 0x%1).</translation>
    </message>
    <message>
        <source>The certificate could not be saved as %1: %2</source>
        <translation>No se pudo guardar el certificado como %1: %2</translation>
    </message>
    <message>
        <source>The certificate document met libharu error 0x%1.</source>
        <translation>El documento del certificado produjo el error de libharu 0x%1.</translation>
    </message>
    <message>
        <source>As found</source>
        <translation>Como se encontró</translation>
    </message>
    <message>
        <source>As left</source>
        <translation>Como se dejó</translation>
    </message>
    <message>
        <source>Offered T</source>
        <translation>T referencia</translation>
    </message>
    <message>
        <source>Reading T</source>
        <translation>Lectura T</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Desviación</translation>
    </message>
    <message>
        <source>Reading Amb.T.</source>
        <translation>Lectura T.amb.</translation>
    </message>
    <message>
        <source>Offered RH</source>
        <translation>HR referencia</translation>
    </message>
    <message>
        <source>Reading RH</source>
        <translation>Lectura HR</translation>
    </message>
    <message>
        <source>Acceptance Criteria</source>
        <translation>Criterio de aceptación</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Conforme</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>No conforme</translation>
    </message>
    <message>
        <source>The set-point file %1 could not be written: %2</source>
        <translation>No se pudo escribir el archivo de puntos de consigna %1: %2</translation>
    </message>
    <message>
        <source>The calibration table file %1 could not be written.</source>
        <translation>No se pudo escribir el archivo de tabla de calibración %1.</translation>
    </message>
    <message>
        <source>The calibration table file %1 could not be written: %2</source>
        <translation>No se pudo escribir el archivo de tabla de calibración %1: %2</translation>
    </message>
    <message>
        <source>Certificate template line %1 &quot;%2&quot; overlaps line %3 &quot;%4&quot;.</source>
        <translation>La línea %1 de la plantilla del certificado &quot;%2&quot; se superpone a la línea %3 &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>Certificate template line %1 &quot;%2&quot; overlaps a table of the certificate.</source>
        <translation>La línea %1 de la plantilla del certificado &quot;%2&quot; se superpone a una tabla del certificado.</translation>
    </message>
    <message>
        <source>The certificate image %1 cannot be placed at %2, %3 with the scale %4.</source>
        <translation>La imagen del certificado %1 no se puede colocar en %2, %3 con la escala %4.</translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>the server sent an empty file</source>
        <translation>el servidor envió un archivo vacío</translation>
    </message>
</context>
<context>
    <name>CFile</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>The stored settings are damaged and were left as they are.</source>
        <translation>La configuración guardada está dañada y se ha dejado como estaba.</translation>
    </message>
    <message>
        <source>The profiles were changed elsewhere; they are read again.</source>
        <translation>Los perfiles se cambiaron en otro lugar; se vuelven a leer.</translation>
    </message>
    <message>
        <source>The template buttons were changed elsewhere; they are read again.</source>
        <translation>Los botones de plantilla se cambiaron en otro lugar; se vuelven a leer.</translation>
    </message>
    <message>
        <source>The shared folder %1 cannot be reached.</source>
        <translation>No se puede acceder a la carpeta compartida %1.</translation>
    </message>
</context>
<context>
    <name>CFirmware</name>
    <message>
        <source>No firmware file was chosen.</source>
        <translation>No se ha elegido ningún archivo de firmware.</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Logger Type:</source>
        <translation>Tipo de registrador:</translation>
    </message>
    <message>
        <source>Current Firmware Version:</source>
        <translation>Versión de firmware actual:</translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation>Nuevo archivo de firmware:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation>Nueva versión de firmware:</translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation>Comprobar firmware</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>Actualización de firmware... %1 %2</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Abrir archivo</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.vkx)</source>
        <translation>%1 (*.hex);;%2 (*.vkx)</translation>
    </message>
    <message>
        <source>No logger to upgrade.</source>
        <translation>No hay ningún registrador que actualizar.</translation>
    </message>
    <message>
        <source>The logger has no serial number: it could not be found again after its update mode. Nothing was changed.</source>
        <translation>El registrador no tiene número de serie: no se podría volver a encontrar después de su modo de actualización. No se cambió nada.</translation>
    </message>
    <message>
        <source>The firmware file %1 does not exist.</source>
        <translation>El archivo de firmware %1 no existe.</translation>
    </message>
    <message>
        <source>%1 is firmware of another logger model.</source>
        <translation>%1 es firmware de otro modelo de registrador.</translation>
    </message>
    <message>
        <source>The firmware file %1 could not be converted.</source>
        <translation>No se pudo convertir el archivo de firmware %1.</translation>
    </message>
    <message>
        <source>%1 holds firmware for hardware version %2; this logger has hardware version %3.</source>
        <translation>%1 contiene firmware para la versión de hardware %2; este registrador tiene la versión de hardware %3.</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>Espere a que el registrador se reinicie...</translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation>Preparar actualización de firmware</translation>
    </message>
    <message>
        <source>The backup file %1 could not be written.</source>
        <translation>No se pudo escribir el archivo de copia de seguridad %1.</translation>
    </message>
    <message>
        <source>Upload Firmware</source>
        <translation>Cargar firmware</translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation>Reiniciar registrador</translation>
    </message>
    <message>
        <source>The logger could not be switched to its update mode; the backup is kept in %1.</source>
        <translation>No se pudo poner el registrador en modo de actualización; la copia de seguridad se conserva en %1.</translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation>Cargando firmware...</translation>
    </message>
    <message>
        <source>The clock command could not be written.</source>
        <translation>No se pudo escribir la orden de reloj.</translation>
    </message>
    <message>
        <source>Firmware upload failed: %1 The backup is kept in %2.</source>
        <translation>Error al cargar el firmware: %1 La copia de seguridad se conserva en %2.</translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation>Reconfigurando el registrador...</translation>
    </message>
    <message>
        <source>The logger came back as another model; its configuration was not written back. The backup is kept in %1.</source>
        <translation>El registrador volvió como otro modelo; su configuración no se ha vuelto a escribir. La copia de seguridad se conserva en %1.</translation>
    </message>
    <message>
        <source>The backup file %1 could not be read back.</source>
        <translation>No se pudo volver a leer el archivo de copia de seguridad %1.</translation>
    </message>
    <message>
        <source>The logger left before its configuration was written back; the backup is kept in %1.</source>
        <translation>El registrador se desconectó antes de volver a escribir su configuración; la copia de seguridad se conserva en %1.</translation>
    </message>
    <message>
        <source>the fields of the logger PDF template were not found</source>
        <translation>no se encontraron los campos de la plantilla PDF del registrador</translation>
    </message>
    <message>
        <source>the clock command could not be written</source>
        <translation>no se pudo escribir la orden de reloj</translation>
    </message>
    <message>
        <source>the data file header could not be written</source>
        <translation>no se pudo escribir la cabecera del archivo de datos</translation>
    </message>
    <message>
        <source>the logger PDF could not be copied onto the volume</source>
        <translation>no se pudo copiar el PDF del registrador en el volumen</translation>
    </message>
    <message>
        <source>the command could not be written</source>
        <translation>no se pudo escribir la orden</translation>
    </message>
    <message>
        <source>the recording has no driver</source>
        <translation>la grabación no tiene controlador</translation>
    </message>
    <message>
        <source>The configuration could not be written back: %1. The backup is kept in %2.</source>
        <translation>No se pudo volver a escribir la configuración: %1. La copia de seguridad se conserva en %2.</translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation>Actualización terminada...</translation>
    </message>
    <message>
        <source>Only a user with the configure right can upgrade firmware.</source>
        <translation>Solo un usuario con el derecho de configurar puede actualizar el firmware.</translation>
    </message>
</context>
<context>
    <name>CFirmwareImage</name>
    <message>
        <source>The firmware file %1 does not end with &quot;.hex&quot;.</source>
        <translation>El archivo de firmware %1 no termina en &quot;.hex&quot;.</translation>
    </message>
    <message>
        <source>Cannot read the firmware file %1.</source>
        <translation>No se puede leer el archivo de firmware %1.</translation>
    </message>
    <message>
        <source>The firmware file %1 does not end with the end record.</source>
        <translation>El archivo de firmware %1 no termina con el registro final.</translation>
    </message>
    <message>
        <source>Line %1 of the firmware file %2 is not a HEX record.</source>
        <translation>La línea %1 del archivo de firmware %2 no es un registro HEX.</translation>
    </message>
    <message>
        <source>Line %1 of the firmware file %2 has a wrong checksum.</source>
        <translation>La línea %1 del archivo de firmware %2 tiene una suma de control errónea.</translation>
    </message>
    <message>
        <source>%1 is not a firmware image for this logger: %2 bytes instead of %3.</source>
        <translation>%1 no es una imagen de firmware para este registrador: %2 bytes en lugar de %3.</translation>
    </message>
    <message>
        <source>The firmware image %1 is damaged: checksum %2 instead of %3.</source>
        <translation>La imagen de firmware %1 está dañada: suma de control %2 en lugar de %3.</translation>
    </message>
    <message>
        <source>%1 is neither a &quot;.hex&quot; nor a &quot;.vkx&quot; firmware file.</source>
        <translation>%1 no es un archivo de firmware &quot;.hex&quot; ni &quot;.vkx&quot;.</translation>
    </message>
    <message>
        <source>Cannot write the firmware image %1: %2</source>
        <translation>No se puede escribir la imagen de firmware %1: %2</translation>
    </message>
    <message>
        <source>Cannot read the firmware image %1.</source>
        <translation>No se puede leer la imagen de firmware %1.</translation>
    </message>
</context>
<context>
    <name>CHomeWebView</name>
    <message>
        <source>The %1 home page cannot be reached</source>
        <translation>No se puede acceder a la página de inicio de %1</translation>
    </message>
    <message>
        <source>The page %1 could not be loaded. Check the connection of this computer to the Internet, then try again.</source>
        <translation>No se pudo cargar la página %1. Compruebe la conexión a Internet de este ordenador y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Reintentar</translation>
    </message>
</context>
<context>
    <name>CItalianTimeZone</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>Make sure to choose the correct local time zone.</source>
        <translation>Asegúrese de elegir la zona horaria local correcta.</translation>
    </message>
    <message>
        <source>To change the time zone, go to the &quot;Preferences&quot;</source>
        <translation>Para cambiar la zona horaria, vaya a &quot;Preferencias&quot;</translation>
    </message>
    <message>
        <source>Only an administrator can change the time zone in the &quot;Preferences&quot;.</source>
        <translation>Solo un administrador puede cambiar la zona horaria en &quot;Preferencias&quot;.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
</context>
<context>
    <name>CLcdMenu</name>
    <message>
        <source>LCD Menu</source>
        <translation>Menú LCD</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>Valor actual</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>TCM</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>Alarmas</translation>
    </message>
    <message>
        <source># Records</source>
        <translation>N.º registros</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>Fecha / hora</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>Batería</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>N.º de serie</translation>
    </message>
    <message>
        <source>Start / Stop</source>
        <translation>Inicio / parada</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation>Opciones LCD</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>Mostrar alarmas</translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation>Alternar temp./hum.</translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation>Hum. grande / temp. pequeña</translation>
    </message>
    <message>
        <source>Show Temp./30s</source>
        <translation>Mostrar temp./30 s</translation>
    </message>
    <message>
        <source>PDF Ranges</source>
        <translation>Rangos PDF</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Completo</translation>
    </message>
    <message>
        <source>Auto.</source>
        <translation>Autom.</translation>
    </message>
    <message>
        <source>Set Max / Min</source>
        <translation>Fijar máx. / mín.</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>The settings file %1 is damaged and could not be read. It is not used.</source>
        <translation>El archivo de configuración %1 está dañado y no se pudo leer. No se utiliza.</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged and could not be read. It was kept as %2 and is not used.</source>
        <translation>El archivo de configuración %1 está dañado y no se pudo leer. Se guardó como %2 y no se utiliza.</translation>
    </message>
    <message>
        <source>Reload Logger: </source>
        <translation>Recargar registrador: </translation>
    </message>
    <message>
        <source>Refused firmware file name: %1</source>
        <translation>Nombre de archivo de firmware rechazado: %1</translation>
    </message>
    <message>
        <source>The firmware list on the server names no valid file.</source>
        <translation>La lista de firmware del servidor no indica ningún archivo válido.</translation>
    </message>
    <message>
        <source>Calibration coefficients could not be fetched from the server: %1</source>
        <translation>No se pudieron obtener los coeficientes de calibración del servidor: %1</translation>
    </message>
    <message>
        <source>Calibration Certificate update failed: %1</source>
        <translation>Error al actualizar el certificado de calibración: %1</translation>
    </message>
    <message>
        <source>Calibration file not found on the server.</source>
        <translation>Archivo de calibración no encontrado en el servidor.</translation>
    </message>
    <message>
        <source>Calibration file could not be fetched from the server: %1</source>
        <translation>No se pudo obtener el archivo de calibración del servidor: %1</translation>
    </message>
    <message>
        <source>The firmware list could not be fetched from the server: %1</source>
        <translation>No se pudo obtener la lista de firmware del servidor: %1</translation>
    </message>
    <message>
        <source>Upgrade information not found on the server:</source>
        <translation>Información de actualización no encontrada en el servidor:</translation>
    </message>
    <message>
        <source>The calibration coefficients from the server do not fit this logger.</source>
        <translation>Los coeficientes de calibración del servidor no corresponden a este registrador.</translation>
    </message>
    <message>
        <source>New calibration coeficient have been downloaded and will be transfered into the uKeg during the next configuration.
</source>
        <translation>Se han descargado nuevos coeficientes de calibración; se transferirán al uKeg en la próxima configuración.
</translation>
    </message>
    <message>
        <source>The new calibration date is: %1
</source>
        <translation>La nueva fecha de calibración es: %1
</translation>
    </message>
    <message>
        <source>The due calibration date is: %1</source>
        <translation>La fecha de vencimiento de la calibración es: %1</translation>
    </message>
    <message>
        <source>Calibration Certificate Description updated:</source>
        <translation>Descripción del certificado de calibración actualizada:</translation>
    </message>
    <message>
        <source>Calibration Certificate Dates updated:</source>
        <translation>Fechas del certificado de calibración actualizadas:</translation>
    </message>
    <message>
        <source>The firmware file could not be written: %1</source>
        <translation>No se pudo escribir el archivo de firmware: %1</translation>
    </message>
    <message>
        <source>The firmware file could not be downloaded: %1</source>
        <translation>No se pudo descargar el archivo de firmware: %1</translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation>Esta nueva versión está disponible: </translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation>¿Desea esta actualización?</translation>
    </message>
    <message>
        <source>This application is up to date: </source>
        <translation>Esta aplicación está actualizada: </translation>
    </message>
    <message>
        <source>Files have successfully been saved:</source>
        <translation>Archivos guardados correctamente:</translation>
    </message>
    <message>
        <source>The data file %1 is damaged: its header is not that of this logger model. The logger was not downloaded.</source>
        <translation>El archivo de datos %1 está dañado: su cabecera no corresponde a este modelo de registrador. El registrador no se ha descargado.</translation>
    </message>
    <message>
        <source>The data file %1 cannot be read. The logger was not downloaded.</source>
        <translation>No se puede leer el archivo de datos %1. El registrador no se ha descargado.</translation>
    </message>
    <message>
        <source>The logger was removed before its data file %1 was read. Nothing was downloaded.</source>
        <translation>El registrador se retiró antes de leer su archivo de datos %1. No se ha descargado nada.</translation>
    </message>
    <message>
        <source>The calibration file of %1 was not taken: another recording is current now.</source>
        <translation>El archivo de calibración de %1 no se ha tomado: ahora hay otro registro seleccionado.</translation>
    </message>
    <message>
        <source>The export holds the recordings of the model of %1 only. Left out: %2</source>
        <translation>La exportación solo contiene los registros del modelo de %1. Omitidos: %2</translation>
    </message>
    <message>
        <source>The data file %1 is shorter than its header, perhaps still being written: it will be read again. Nothing was downloaded yet.</source>
        <translation>El archivo de datos %1 es más corto que su cabecera, quizá aún se está escribiendo: se volverá a leer. Todavía no se descargó nada.</translation>
    </message>
    <message>
        <source>The multi-logger report holds the multi-sensor LCD recordings only. Left out: %1</source>
        <translation>El informe de varios registradores solo contiene los registros de los LCD multisensor. Omitidos: %1</translation>
    </message>
    <message>
        <source>The report holds the recording of %1 only. Left out: %2</source>
        <translation>El informe solo contiene el registro de %1. Omitidos: %2</translation>
    </message>
    <message>
        <source>A change of a record was cut by the end of the program: %1</source>
        <translation>Un cambio de un registro fue interrumpido por el cierre del programa: %1</translation>
    </message>
    <message>
        <source>The automatic save could not write these files of %1:</source>
        <translation>El guardado automático no pudo escribir estos archivos de %1:</translation>
    </message>
</context>
<context>
    <name>CMessage</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>Etiqueta</translation>
    </message>
</context>
<context>
    <name>CPass</name>
    <message>
        <source>No Password</source>
        <translation>Sin contraseña</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>Establecer contraseña</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation>Introduzca la nueva contraseña</translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation>Introduzca de nuevo la nueva contraseña</translation>
    </message>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation>Longitud máxima de la contraseña: 16 caracteres</translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <source>This logger / file is password protected.</source>
        <translation>Este registrador / archivo está protegido con contraseña.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Next attempt possible in %1 s.</source>
        <translation>Próximo intento posible en %1 s.</translation>
    </message>
</context>
<context>
    <name>CPdf</name>
    <message>
        <source>EL</source>
        <translation>EB</translation>
    </message>
    <message>
        <source>L</source>
        <translation>B</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>H</source>
        <translation>A</translation>
    </message>
    <message>
        <source>EH</source>
        <translation>EA</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Transcurrido</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Archivo creado el:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Serie del sensor:</translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation>Informe de calidad           Archivo creado el:</translation>
    </message>
    <message>
        <source>Quelvo Virus Heat Treat Protocol    File Created:</source>
        <translation>Protocolo térmico Quelvo Virus    Archivo creado:</translation>
    </message>
    <message>
        <source>EH:</source>
        <translation>EA:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>L:</source>
        <translation>B:</translation>
    </message>
    <message>
        <source>EL:</source>
        <translation>EB:</translation>
    </message>
    <message>
        <source>The old file %1 cannot be removed.</source>
        <translation>No se puede eliminar el archivo antiguo %1.</translation>
    </message>
    <message>
        <source>No single-sensor LCD logger to write a template for.</source>
        <translation>No hay ningún registrador LCD de un sensor para el que escribir una plantilla.</translation>
    </message>
    <message>
        <source>The logger&apos;s range %1 to %2 is damaged: no template written.</source>
        <translation>El rango del registrador de %1 a %2 está dañado: no se ha escrito ninguna plantilla.</translation>
    </message>
    <message>
        <source>The PDF library cannot start a document.</source>
        <translation>La biblioteca PDF no puede iniciar un documento.</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>No configurado</translation>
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
        <translation>Nombre equipo:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Tipo de equipo:</translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation>Registrador multiuso</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Número de serie:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>Zona horaria</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Versión firmware:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Número de viaje:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Viajes restantes:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>Versión software:</translation>
    </message>
    <message>
        <source>Conf. Trip Dur.:</source>
        <translation>Dur. viaje conf.:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>Unidad temp.:</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>Rango temp.:</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>de %1 a %2</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batería:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Total registros:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Int. muestreo:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Retardo inicio:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Inicio previsto:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Parada prevista:</translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation>Configurado por:</translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation>Configurado el:</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Especificación y configuración</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>Temp.</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Consecutivo</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Out of Spec.</source>
        <translation>Fuera espec.</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>inactiva</translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation>Alarmas/Estadísticas</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmas (tiempo sobre/bajo alarma)</translation>
    </message>
    <message>
        <source>Summary / Statistics         File Created at:</source>
        <translation>Resumen / Estadísticas     Archivo creado el:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Temperatura máxima:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Temperatura mínima:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Duración viaje:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Temperatura media:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Tiempo en espec.:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Temp. cinética media:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Hora de inicio:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Marcadores activos:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Hora de parada:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Iniciado por:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memoria usada:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Detenido por:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Fecha calibración:</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>Venc. calibración:</translation>
    </message>
    <message>
        <source>This uKeg with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a resolution of 0.01°C (°F) has been calibrated for temperature in Brelvana Recorders Calibration Chamber.</source>
        <translation>Este uKeg, con una exactitud de +/-0.5°C de -40°C a -10°C y de +/-0.3°C de -10°C a 80°C (+/-0.9°F de -40°F a 14°F, +/-0.6°F de 14°F a 176°F) y una resolución de 0.01°C (°F), ha sido calibrado en temperatura en la cámara de calibración de Brelvana Recorders.</translation>
    </message>
    <message>
        <source>This v7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Este v7Lcd, con una exactitud de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) y una resolución de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This v7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quelvo.</source>
        <translation>Este v7Lcd, con una exactitud de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) y una resolución de 0.01°C (°F), ha sido calibrado en la cámara de calibración de Quelvo.</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>El equipo de referencia utilizado es trazable al National Institute of Standards and Technology. Equipo:</translation>
    </message>
    <message>
        <source>The logger PDF template %1 cannot be written.</source>
        <translation>No se puede escribir la plantilla PDF del registrador %1.</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Luz (Lux)</translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation>Humedad %R.H.</translation>
    </message>
    <message>
        <source>Cycle start:</source>
        <translation>Inicio del ciclo:</translation>
    </message>
    <message>
        <source>Cycle end:</source>
        <translation>Fin del ciclo:</translation>
    </message>
    <message>
        <source>Duration cycle:</source>
        <translation>Duración del ciclo:</translation>
    </message>
    <message>
        <source># Loggers:</source>
        <translation>N.º registradores:</translation>
    </message>
    <message>
        <source>[RGB1.0,0.0,0.0]Highest:</source>
        <translation>[RGB1.0,0.0,0.0]Más alto:</translation>
    </message>
    <message>
        <source>[RGB0.0,0.0,1.0]Lowest:</source>
        <translation>[RGB0.0,0.0,1.0]Más bajo:</translation>
    </message>
    <message>
        <source>Hot &amp; Cold spots</source>
        <translation>Puntos calientes y fríos</translation>
    </message>
    <message>
        <source>High &amp; Low spots</source>
        <translation>Puntos altos y bajos</translation>
    </message>
    <message>
        <source>This report was generated using the following raw dataset:</source>
        <translation>Este informe se generó con el siguiente conjunto de datos brutos:</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>Archivo creado por:</translation>
    </message>
    <message>
        <source>This v7Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a resolution of 0.01°C (°F).</source>
        <translation>Este v7Lcd tiene una exactitud de ±0.2°C de -40°C a +80°C y una resolución de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This v7Lcd has an accuracy of ±0.3°C from -40°C to +130°C.</source>
        <translation>Este v7Lcd tiene una exactitud de ±0.3°C de -40°C a +130°C.</translation>
    </message>
    <message>
        <source>This v7Lcd has an accuracy of ±0.3°C from -40°C to +80°C.</source>
        <translation>Este v7Lcd tiene una exactitud de ±0.3°C de -40°C a +80°C.</translation>
    </message>
    <message>
        <source>This v7Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH.</source>
        <translation>Este v7Lcd tiene una exactitud de ±2.0%RH de 0%RH a 90%RH.</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology.</source>
        <translation>El equipo de referencia utilizado es trazable al National Institute of Standards and Technology.</translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation>Un solo uso temp. int.</translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation>Multiuso temp./hum.</translation>
    </message>
    <message>
        <source>Multi-use Ext.Temp.</source>
        <translation>Multiuso temp. ext.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp.</source>
        <translation>Multiuso temp. int.</translation>
    </message>
    <message>
        <source>Multi-use High Temp.</source>
        <translation>Multiuso alta temp.</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp/Hum</source>
        <translation>Multiuso temp./hum. int.</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>Múltiple</translation>
    </message>
    <message>
        <source>This v7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been tested in the environmental chamber of Quelvo.</source>
        <translation>Este v7Lcd, con una exactitud de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) y una resolución de 0.01°C (°F), ha sido probado en la cámara climática de Quelvo.</translation>
    </message>
    <message>
        <source>This v7Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Este v7Lcd tiene una exactitud de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) y una resolución de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>En retardo inicio</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrando</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Temporiz. inicio</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Batería baja</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Memoria llena</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>Límite registros</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reinicio</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Temporiz. parada</translation>
    </message>
    <message>
        <source>Time/Date (dd/mm/yy)</source>
        <translation>Hora/fecha (dd/mm/aa)</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>N.º lecturas</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notas:</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Temperatura externa</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>h. verano</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>Hum.</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Humedad máxima:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Humedad mínima:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Humedad media:</translation>
    </message>
    <message>
        <source>This v7Lcd with an accuracy of +/-0.2°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quelvo.</source>
        <translation>Este v7Lcd, con una exactitud de +/-0.2°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) y una resolución de 0.01°C (°F), ha sido calibrado en la cámara de calibración de Quelvo.</translation>
    </message>
    <message>
        <source>Statement of accuracy: </source>
        <translation>Declaración de exactitud: </translation>
    </message>
    <message>
        <source>This v7Mu with a Typ. temperature accuracy +/-0.2°C from -40°C to +80°C (-40°F to +176°F), Response time (T63%) 2s and a resolution of 0.01°C (°F).</source>
        <translation>Este v7Mu, con una exactitud típica de temperatura de +/-0.2°C de -40°C a +80°C (-40°F a +176°F), tiempo de respuesta (T63%) de 2 s y una resolución de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This v7Mu has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Este v7Mu tiene una exactitud de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) y una resolución de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This v7Lcd with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Este v7Lcd, con una exactitud típica de humedad relativa de 1.8 %RH de 0 a 100%RH, tiempo de respuesta (T63%) de 4 s y una resolución de 0.01 %RH.</translation>
    </message>
    <message>
        <source>This v7Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quelvo.</source>
        <translation>Este v7Mu, con una exactitud de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) y una resolución de 0.01°C (°F), ha sido calibrado en la cámara de calibración de Quelvo.</translation>
    </message>
    <message>
        <source>This v7HT with an accuracy of +/-0.2°C from -40°C to +125°C (-40°F to +257°F) and a resolution of 0.01°C (°F).</source>
        <translation>Este v7HT, con una exactitud de +/-0.2°C de -40°C a +125°C (-40°F a +257°F) y una resolución de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>This v7MuH with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>Este v7MuH, con una exactitud típica de humedad relativa de 1.8 %RH de 0 a 100%RH, tiempo de respuesta (T63%) de 4 s y una resolución de 0.01 %RH.</translation>
    </message>
    <message>
        <source>This v7Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>Este v7Mu, con una exactitud de +/-0.3°C de -40°C a +80°C (+/-0.6°F de -40°F a +176°F) y una resolución de 0.01°C (°F).</translation>
    </message>
    <message>
        <source>Internal:</source>
        <translation>Interno:</translation>
    </message>
    <message>
        <source>External:</source>
        <translation>Externo:</translation>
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
        <translation>Sin lecturas: %1</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Temperatura externa</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Temperatura interna</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>Humedad interna (%RH)</translation>
    </message>
    <message>
        <source>Internal Light (Lux)</source>
        <translation>Luz interna (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>External Temperature (°C)</source>
        <translation>Temperatura externa (°C)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>Temperatura (°C)</translation>
    </message>
    <message>
        <source>Humidity (%RH)</source>
        <translation>Humedad (%RH)</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>Luz (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature (°C)</source>
        <translation>Temperatura ambiente (°C)</translation>
    </message>
</context>
<context>
    <name>CProduction</name>
    <message>
        <source>Wait for Barcode Serial #</source>
        <translation>Esperando el n.º de serie del código de barras</translation>
    </message>
    <message>
        <source>Stop v7LcdSu...</source>
        <translation>Parando v7LcdSu...</translation>
    </message>
    <message>
        <source>Stop v7LcdMu...</source>
        <translation>Parando v7LcdMu...</translation>
    </message>
    <message>
        <source>Stop v7Mu...</source>
        <translation>Parando v7Mu...</translation>
    </message>
    <message>
        <source>Save VTD</source>
        <translation>Guardar VTD</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Guardar TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Guardar CSV</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>Guardar el PDF del registrador</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Guardar JPG</translation>
    </message>
    <message>
        <source>Read Sensor</source>
        <translation>Leer sensor</translation>
    </message>
    <message>
        <source>Check Version</source>
        <translation>Comprobar versión</translation>
    </message>
    <message>
        <source>Check Version: ERROR</source>
        <translation>Comprobar versión: ERROR</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Actualizar firmware</translation>
    </message>
    <message>
        <source>Get Calibration adjustent settings from Server</source>
        <translation>Obtener los ajustes de calibración del servidor</translation>
    </message>
    <message>
        <source>ERROR: Calibration file could not be fetched from the server: %1</source>
        <translation>ERROR: no se pudo obtener el archivo de calibración del servidor: %1</translation>
    </message>
    <message>
        <source>ERROR: Calibration file not found...</source>
        <translation>ERROR: archivo de calibración no encontrado...</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Obtener fechas de calibración</translation>
    </message>
    <message>
        <source>Turn OFF Logger</source>
        <translation>Apagar el registrador</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Comprobar historial</translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C
This logger is not configured !!!</source>
        <translation>ERROR de temperatura = %1°C
¡Este registrador no está configurado!</translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C</source>
        <translation>ERROR de temperatura = %1°C</translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%
This logger is not configured !!!</source>
        <translation>ERROR de humedad = %1%
¡Este registrador no está configurado!</translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%</source>
        <translation>ERROR de humedad = %1%</translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time=%1
is wrong: %2sec.</source>
        <translation>La fecha y hora del registrador=%1
es errónea: %2 s.</translation>
    </message>
    <message>
        <source>Logger Type Error. Template=%1</source>
        <translation>Error de tipo de registrador. Plantilla=%1</translation>
    </message>
    <message>
        <source>Load Template: </source>
        <translation>Cargar plantilla: </translation>
    </message>
    <message>
        <source>Configure Logger</source>
        <translation>Configurar registrador</translation>
    </message>
    <message>
        <source>Double Check...</source>
        <translation>Doble comprobación...</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Hecho...</translation>
    </message>
    <message>
        <source>ERROR: Calibration file not taken...</source>
        <translation>ERROR: archivo de calibración no tomado...</translation>
    </message>
    <message>
        <source>The production limit &quot;%1&quot; is not a number: set the limits again in the production tab.</source>
        <translation>El límite de producción &quot;%1&quot; no es un número: vuelva a fijar los límites en la pestaña Producción.</translation>
    </message>
    <message>
        <source>ERROR: The serial number %1 could not be stored, so it was not used: %2</source>
        <translation>ERROR: No se pudo guardar el número de serie %1, por lo que no se ha usado: %2</translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation>Configuración predeterminada</translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation>Carpeta de inicio</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation>Crear subcarpeta por:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation>Fecha (aaaammdd)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nombre del equipo</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Set file name after separator &apos;|&apos;</source>
        <translation>Nombre de archivo tras el separador &apos;|&apos;</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Zona horaria:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Hora del Este - Ontario y Quebec - la mayoría de ubicaciones&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation>Hora actual en la ubicación indicada:</translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation>Unidad de temperatura:</translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation>Separador CSV de Excel:</translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation>Decimal de Excel:</translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>Energía de activación TCM (kJ/mol):</translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation>Retardo del botón de inicio (s)</translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation>Sonido activado</translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation>Desactivar actualización autom.</translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation>Al detectar un registrador</translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation>Cambiar de pestaña</translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation>Añadir fecha y hora al nombre de archivo.</translation>
    </message>
    <message>
        <source>Save VTD</source>
        <translation>Guardar VTD</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Guardar TXT</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Guardar CSV</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>Abrir PDF</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Guardar JPG</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Registrador</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>Recarga automática</translation>
    </message>
    <message>
        <source>Beep Button</source>
        <translation>Pitido del botón</translation>
    </message>
    <message>
        <source>Beep Alarm</source>
        <translation>Pitido de alarma</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation>Color / grosor / temas</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>Curva</translation>
    </message>
    <message>
        <source>Curve #2</source>
        <translation>Curva n.º 2</translation>
    </message>
    <message>
        <source>Very high alarm</source>
        <translation>Alarma muy alta</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>Alarma alta</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>Alarma baja</translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation>Alarma muy baja</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Cuadrícula</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation>Ajustar zoom a la pantalla</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Mostrar título</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Mostrar estadísticas</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Mostrar tabla de estadísticas</translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation>Mostrar leyendas</translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation>Número de serie (multienlace)</translation>
    </message>
    <message>
        <source>Style Lines</source>
        <translation>Estilo líneas</translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation>Estilo relleno</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation>Opciones de datos:</translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation>Añadir especificaciones</translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation>Añadir alarmas</translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation>Añadir estadísticas</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>Añadir datos</translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation>Sin colores</translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation>Texto en color</translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation>Fondo en color</translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation>Sincr. multienlace por fecha y hora</translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation>Sincr. multienlace desde el primer registro</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation>Color / grosor del PDF</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>Rangos X &amp;&amp; Y del PDF</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Temperatura interna</translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation>Rango manual</translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation>Tomar rango del gráfico</translation>
    </message>
    <message>
        <source>X Start</source>
        <translation>Inicio X</translation>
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
        <translation>Y máx. (°C)</translation>
    </message>
    <message>
        <source>Y Min (°C)</source>
        <translation>Y mín. (°C)</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Humedad</translation>
    </message>
    <message>
        <source>Y Max (%R.H.)</source>
        <translation>Y máx. (%R.H.)</translation>
    </message>
    <message>
        <source>Y Min (%R.H.)</source>
        <translation>Y mín. (%R.H.)</translation>
    </message>
    <message>
        <source>PDF Options.</source>
        <translation>Opciones PDF.</translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation>Añadir datos al PDF generado por esta aplicación</translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation>Abrir el PDF al crearlo</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation>Modo de datos brutos</translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>T. int.=ajustada / T. ext.=bruta</translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation>Forzar LCD encendido</translation>
    </message>
    <message>
        <source>Calibration As Found (save calibration file in dAV Path)</source>
        <translation>Calibración &quot;como se encontró&quot; (guardar archivo de calibración en la ruta dAV)</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Usuario / administrador</translation>
    </message>
    <message>
        <source>User / Admin settings path</source>
        <translation>Ruta de ajustes de usuario / administrador</translation>
    </message>
    <message>
        <source>Local machine</source>
        <translation>Equipo local</translation>
    </message>
    <message>
        <source>Remote path</source>
        <translation>Ruta remota</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Ruta:</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Administrador</translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation>Dirección del servidor CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation>Usuario FTP de CalCert</translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation>Contraseña FTP de CalCert</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>Perfiles</translation>
    </message>
    <message>
        <source>Profiles Edit</source>
        <translation>Editar perfiles</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Template file:</source>
        <translation>Archivo de plantilla:</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>Exportar todo</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>Importar todo</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Producción</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Horario de verano</translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation>Hora actual en la ubicación indicada: </translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>Ubicación:</translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation>Horario de verano</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Temperatura externa</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Carpeta de inicio</translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation>Reinicie la aplicación.</translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation>%1 Ruta de calibración</translation>
    </message>
    <message>
        <source>%1 User / Admin Path</source>
        <translation>%1 Ruta de usuario / administrador</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Abrir archivo de plantilla</translation>
    </message>
    <message>
        <source>Save Profiles</source>
        <translation>Guardar perfiles</translation>
    </message>
    <message>
        <source>The profiles could not be saved to %1: %2</source>
        <translation>No se pudieron guardar los perfiles en %1: %2</translation>
    </message>
    <message>
        <source>Open Profiles</source>
        <translation>Abrir perfiles</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Oscuro</translation>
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
        <translation>Predeterminado</translation>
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
        <translation>T. interna</translation>
    </message>
    <message>
        <source>External T.</source>
        <translation>T. externa</translation>
    </message>
    <message>
        <source>Ambient T.</source>
        <translation>T. ambiente</translation>
    </message>
    <message>
        <source>Internal R.H.%</source>
        <translation>R.H.% interna</translation>
    </message>
    <message>
        <source>Internal Lux</source>
        <translation>Lux interno</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>Transcurrido</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation>Alarma extra alta:</translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>Retardo consecutivo antes de alarma extra alta:</translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation>Retardo total antes de alarma extra alta:</translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation>Fuera de especificación extra alta:</translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation>Alarma alta:</translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation>Retardo consecutivo antes de alarma alta:</translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation>Retardo total antes de alarma alta:</translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation>Fuera de especificación alta:</translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation>Alarma baja:</translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation>Retardo consecutivo antes de alarma baja:</translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation>Retardo total antes de alarma baja:</translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation>Fuera de especificación baja:</translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation>Alarma extra baja:</translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>Retardo consecutivo antes de alarma extra baja:</translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation>Retardo total antes de alarma extra baja:</translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation>Fuera de especificación extra baja:</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>Alarmas (tiempo sobre/bajo alarma)</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Horario de verano</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>No configurado</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>Nombre equipo:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>Número de serie:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>Zona horaria:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>Versión firmware:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Número de viaje:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Viajes restantes:</translation>
    </message>
    <message>
        <source>Multiple:</source>
        <translation>Múltiple:</translation>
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
        <translation>Unidad temp.:</translation>
    </message>
    <message>
        <source>Hum. Unit:</source>
        <translation>Unidad hum.:</translation>
    </message>
    <message>
        <source>Lux Unit:</source>
        <translation>Unidad luz:</translation>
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
        <translation>Rango temp.:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>Rango hum.:</translation>
    </message>
    <message>
        <source>Light Range:</source>
        <translation>Rango luz:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batería:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Total registros:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>Int. muestreo:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>Retardo inicio:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>Inicio previsto:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>Parada prevista:</translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation>Duración del registro:</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Vencimiento de calibración:</translation>
    </message>
    <message>
        <source>Adjusted Calibration:</source>
        <translation>Calibración ajustada:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>Especificación y configuración</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>Temporiz. inicio</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>Batería baja</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>Memoria llena</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>Límite registros</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reinicio</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>Temporiz. parada</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>En retardo inicio</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrando</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Temperatura máxima:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Temperatura mínima:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Temperatura media:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>Temperatura cinética media:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Marcadores activos:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Iniciado por:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Detenido por:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Duración viaje:</translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation>Tiempo dentro de especificaciones:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Hora de inicio:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Hora de parada:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memoria usada:</translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation>Descargado el:</translation>
    </message>
    <message>
        <source>F0:</source>
        <translation>F0:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Serie del sensor:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Fecha calibración:</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>Contador total:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Resumen / Estadísticas</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>inactiva</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 seg</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>de %1 a %2</translation>
    </message>
</context>
<context>
    <name>CTemplateButton</name>
    <message>
        <source>Template #</source>
        <translation>Plantilla n.º</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Imagen:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Plantilla:</translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation>Plantilla n.º %1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Abrir archivo</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Abrir archivo de plantilla</translation>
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
        <translation>No se puede leer el archivo de usuarios.</translation>
    </message>
    <message>
        <source>%1 - User: %2
</source>
        <translation>%1 - Usuario: %2
</translation>
    </message>
    <message>
        <source>You were logged out: your account was removed.</source>
        <translation>Se ha cerrado su sesión: su cuenta se ha eliminado.</translation>
    </message>
    <message>
        <source>You were logged out: your account was made inactive.</source>
        <translation>Se ha cerrado su sesión: su cuenta se ha desactivado.</translation>
    </message>
    <message>
        <source>You were logged out: your account has expired.</source>
        <translation>Se ha cerrado su sesión: su cuenta ha caducado.</translation>
    </message>
    <message>
        <source>%1 holds files that no backup writes: %2. Nothing was restored.</source>
        <translation>%1 contiene archivos que ninguna copia de seguridad escribe: %2. No se restauró nada.</translation>
    </message>
    <message>
        <source>%1 holds no check file &quot;check.txt&quot;: it is no backup. Nothing was restored.</source>
        <translation>%1 no contiene el archivo de control &quot;check.txt&quot;: no es una copia de seguridad. No se restauró nada.</translation>
    </message>
    <message>
        <source>The files of %1 hold more than a user folder can: nothing was restored.</source>
        <translation>Los archivos de %1 ocupan más de lo que puede tener una carpeta de usuarios: no se restauró nada.</translation>
    </message>
    <message>
        <source>The files of %1 do not match its check file &quot;check.txt&quot;: the backup is damaged or was changed. Nothing was restored.</source>
        <translation>Los archivos de %1 no coinciden con su archivo de control &quot;check.txt&quot;: la copia de seguridad está dañada o fue modificada. No se restauró nada.</translation>
    </message>
    <message>
        <source>%1 is in use by another window and was not replaced: nothing was restored.</source>
        <translation>%1 está en uso por otra ventana y no se reemplazó: no se restauró nada.</translation>
    </message>
    <message>
        <source>Failed logins cannot be counted in %1: they are counted in %2 on this computer.</source>
        <translation>Los inicios de sesión fallidos no se pueden contar en %1: se cuentan en %2 en este equipo.</translation>
    </message>
    <message>
        <source>Failed attempts are being counted by another window, program or account (%1): this attempt was not checked. Try again in a moment.</source>
        <translation>Otra ventana, programa o cuenta está contando los intentos fallidos (%1): este intento no se ha comprobado. Vuelva a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>This attempt was not checked: %1</source>
        <translation>Este intento no se ha comprobado: %1</translation>
    </message>
    <message>
        <source>The user folder %1 was moved or replaced while it was restored: nothing was restored.</source>
        <translation>La carpeta de usuarios %1 se movió o se sustituyó durante la restauración: no se restauró nada.</translation>
    </message>
    <message>
        <source>The user folder %1 cannot be opened (%2): nothing was restored.</source>
        <translation>No se puede abrir la carpeta de usuarios %1 (%2): no se restauró nada.</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2): nothing was restored.</source>
        <translation>No se puede leer %1 (%2): no se restauró nada.</translation>
    </message>
    <message>
        <source>%1 changed while it was restored: nothing was restored.</source>
        <translation>%1 cambió mientras se restauraba: no se restauró nada.</translation>
    </message>
    <message>
        <source>administrator</source>
        <translation>administrador</translation>
    </message>
    <message>
        <source>viewer</source>
        <translation>visualización</translation>
    </message>
    <message>
        <source>download</source>
        <translation>descarga</translation>
    </message>
    <message>
        <source>configure</source>
        <translation>configuración</translation>
    </message>
    <message>
        <source>no rights</source>
        <translation>sin derechos</translation>
    </message>
    <message>
        <source>removed</source>
        <translation>eliminado</translation>
    </message>
    <message>
        <source>active</source>
        <translation>activo</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>inactivo</translation>
    </message>
    <message>
        <source>account added: %1 (%2)</source>
        <translation>cuenta añadida: %1 (%2)</translation>
    </message>
    <message>
        <source>account removed: %1</source>
        <translation>cuenta eliminada: %1</translation>
    </message>
    <message>
        <source>rights %1 -&gt; %2</source>
        <translation>derechos %1 -&gt; %2</translation>
    </message>
    <message>
        <source>password replaced</source>
        <translation>contraseña sustituida</translation>
    </message>
    <message>
        <source>previous password replaced</source>
        <translation>contraseña anterior sustituida</translation>
    </message>
    <message>
        <source>account changed: %1 (%2)</source>
        <translation>cuenta cambiada: %1 (%2)</translation>
    </message>
    <message>
        <source>no account changed</source>
        <translation>ninguna cuenta cambiada</translation>
    </message>
    <message>
        <source>%1 more up to &quot;%2&quot;</source>
        <translation>%1 más hasta &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 holds no active administrator who could log in: nothing was restored.</source>
        <translation>%1 no contiene ningún administrador activo que pueda iniciar sesión: no se restauró nada.</translation>
    </message>
    <message>
        <source>Day restored from the backup folder %1: the entries after this one are its copy there</source>
        <translation>Día restaurado desde la carpeta de copia %1: las entradas posteriores a esta son su copia allí</translation>
    </message>
    <message>
        <source>Entries restored from the backup folder %1: the entries after this one are from its copy there</source>
        <translation>Entradas restauradas desde la carpeta de copia %1: las entradas posteriores a esta proceden de su copia allí</translation>
    </message>
    <message>
        <source>%1 extended from its copy (%2 bytes, SHA-256 %3) by %4 entries, after an entry that says they were restored: %5</source>
        <translation>%1 ampliado desde su copia (%2 bytes, SHA-256 %3) con %4 entradas, tras una entrada que dice que se restauraron: %5</translation>
    </message>
    <message>
        <source>Restore from %1 begins (part %2 of %3): %4</source>
        <translation>Comienza la restauración desde %1 (parte %2 de %3): %4</translation>
    </message>
    <message>
        <source>Restore from %1 (part %2 of %3): %4</source>
        <translation>Restauración desde %1 (parte %2 de %3): %4</translation>
    </message>
    <message>
        <source>Restore from %1: the program ended after its files were put in place, before this was written: they stayed in place, as its entry of intent names them</source>
        <translation>Restauración desde %1: el programa terminó después de colocar sus archivos y antes de escribir esto: quedaron en su sitio, tal como los nombra su entrada de intención</translation>
    </message>
    <message>
        <source>the users file it replaces could not be read</source>
        <translation>no se pudo leer el archivo de usuarios que sustituye</translation>
    </message>
    <message>
        <source>%1 created: %2 bytes, %3 accounts, SHA-256 %4; %5</source>
        <translation>%1 creado: %2 bytes, %3 cuentas, SHA-256 %4; %5</translation>
    </message>
    <message>
        <source>%1 replaced: %2 bytes, %3 accounts, SHA-256 %4; %5</source>
        <translation>%1 sustituido: %2 bytes, %3 cuentas, SHA-256 %4; %5</translation>
    </message>
    <message>
        <source>%1 kept as it is: it holds more than its copy (%2 bytes more)</source>
        <translation>%1 se conserva tal cual: contiene más que su copia (%2 bytes más)</translation>
    </message>
    <message>
        <source>%1 kept as it is: it differs from its copy from byte %2 on (it holds %3 bytes, its copy %4)</source>
        <translation>%1 se conserva tal cual: difiere de su copia a partir del byte %2 (contiene %3 bytes, su copia %4)</translation>
    </message>
    <message>
        <source>%1 would add to %2, which does not end with a whole entry: nothing was restored.</source>
        <translation>%1 añadiría a %2, que no termina con una entrada completa: no se restauró nada.</translation>
    </message>
    <message>
        <source>%1 holds what no entry of the program holds, %2: nothing was restored.</source>
        <translation>%1 contiene lo que ninguna entrada del programa contiene, %2: no se restauró nada.</translation>
    </message>
    <message>
        <source>%1 created from its copy (%2 bytes, %3 entries, SHA-256 %4), after a first entry that says it was restored: %5</source>
        <translation>%1 creado a partir de su copia (%2 bytes, %3 entradas, SHA-256 %4), tras una primera entrada que indica que se restauró: %5</translation>
    </message>
    <message>
        <source>%1 replaced by its copy of the same bytes (%2 bytes, SHA-256 %3)</source>
        <translation>%1 sustituido por su copia de los mismos bytes (%2 bytes, SHA-256 %3)</translation>
    </message>
    <message>
        <source>Restore from %1 begins: %2</source>
        <translation>Comienza la restauración desde %1: %2</translation>
    </message>
    <message>
        <source>The restore from %1 would change more than one entry of the audit trail can name: restore it in parts. Nothing was restored.</source>
        <translation>La restauración desde %1 cambiaría más de lo que una entrada del registro de auditoría puede nombrar: restáurela por partes. No se restauró nada.</translation>
    </message>
    <message>
        <source>The restore&apos;s entry in the audit trail could not be kept on disk: nothing was restored.</source>
        <translation>No se pudo conservar en el disco la entrada de la restauración en el registro de auditoría: no se restauró nada.</translation>
    </message>
    <message>
        <source>Restore from %1 failed: %2</source>
        <translation>Falló la restauración desde %1: %2</translation>
    </message>
    <message>
        <source>Restore cut off by the end of the program: what it had put in place was put back (a day that took entries since keeps them)</source>
        <translation>Restauración interrumpida por el cierre del programa: lo que había colocado se devolvió (un día que recibió entradas desde entonces las conserva)</translation>
    </message>
    <message>
        <source>Restore from %1: %2</source>
        <translation>Restauración desde %1: %2</translation>
    </message>
    <message>
        <source>nothing was restored</source>
        <translation>no se restauró nada</translation>
    </message>
    <message>
        <source>Restore from %1 refused: %2</source>
        <translation>Restauración desde %1 rechazada: %2</translation>
    </message>
    <message>
        <source>%1 audit entries could not be kept between %2 and %3</source>
        <translation>%1 entradas del registro de auditoría no se pudieron conservar entre %2 y %3</translation>
    </message>
    <message>
        <source>it ends before its last record</source>
        <translation>termina antes de su último registro</translation>
    </message>
    <message>
        <source>%1 bytes follow its last record</source>
        <translation>siguen %1 bytes a su último registro</translation>
    </message>
    <message>
        <source>the user name %1 is held by two accounts</source>
        <translation>el nombre de usuario %1 lo tienen dos cuentas</translation>
    </message>
    <message>
        <source>the name %1 of the user %2 holds a character that does not show (%3)</source>
        <translation>el nombre %1 del usuario %2 contiene un carácter que no se ve (%3)</translation>
    </message>
    <message>
        <source>the name %1 of the user %2 reads as the name %3 of the user %4</source>
        <translation>el nombre %1 del usuario %2 se lee como el nombre %3 del usuario %4</translation>
    </message>
    <message>
        <source>the name %1 of the user %2 was given to the user %3 before</source>
        <translation>el nombre %1 del usuario %2 se dio antes al usuario %3</translation>
    </message>
    <message>
        <source>no active user has the administrator&apos;s right</source>
        <translation>ningún usuario activo tiene el derecho de administrador</translation>
    </message>
    <message>
        <source>It is refused: %1.</source>
        <translation>Se rechaza: %1.</translation>
    </message>
    <message>
        <source>%1 is refused as a users file, %2: nothing was restored.</source>
        <translation>%1 se rechaza como archivo de usuarios, %2: no se restauró nada.</translation>
    </message>
    <message>
        <source>%1 is named like a restore&apos;s folder of the program, but nothing in it shows the program made it: it was left as it is, with all it holds</source>
        <translation>%1 tiene el nombre de una carpeta de restauración del programa, pero nada en ella muestra que el programa la creara: se dejó tal como está, con todo lo que contiene</translation>
    </message>
    <message>
        <source>(part %1 of %2) </source>
        <translation>(parte %1 de %2) </translation>
    </message>
    <message>
        <source>record %1 (no user name)</source>
        <translation>el registro %1 (sin nombre de usuario)</translation>
    </message>
    <message>
        <source>the user %1</source>
        <translation>el usuario %1</translation>
    </message>
    <message>
        <source>the account expiry of %1 has the time zone kind byte 0x%2, which this program does not write</source>
        <translation>la caducidad de la cuenta de %1 tiene el byte de especificación de hora 0x%2, que este programa no escribe</translation>
    </message>
    <message>
        <source>the account expiry of %1 holds no date and time this program writes (bytes %2)</source>
        <translation>la caducidad de la cuenta de %1 no contiene una fecha y hora como las que escribe este programa (bytes %2)</translation>
    </message>
    <message>
        <source>a password</source>
        <translation>una contraseña</translation>
    </message>
    <message>
        <source>an employee number</source>
        <translation>un número de empleado</translation>
    </message>
    <message>
        <source>rights</source>
        <translation>derechos</translation>
    </message>
    <message>
        <source>an active account</source>
        <translation>una cuenta activa</translation>
    </message>
    <message>
        <source>%1 bears the name of a record not named yet, which this program never writes</source>
        <translation>%1 lleva el nombre de un registro aún sin nombre, que este programa nunca escribe</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <source>record %1 of the file has no user name yet holds %2</source>
        <translation>el registro %1 del archivo no tiene nombre de usuario pero contiene %2</translation>
    </message>
    <message>
        <source>it holds records of accounts, not names given up alone</source>
        <translation>contiene registros de cuentas, no solo nombres abandonados</translation>
    </message>
    <message>
        <source>The history of names %1 cannot be written: %2</source>
        <translation>No se puede escribir el historial de nombres %1: %2</translation>
    </message>
    <message>
        <source>it is refused</source>
        <translation>se rechaza</translation>
    </message>
    <message>
        <source>%1 is refused as a history of names, %2: nothing was restored.</source>
        <translation>%1 se rechaza como historial de nombres, %2: no se restauró nada.</translation>
    </message>
    <message>
        <source>%1 holds a history of names without its users file: it is no backup. Nothing was restored.</source>
        <translation>%1 contiene un historial de nombres sin su archivo de usuarios: no es una copia de seguridad. No se restauró nada.</translation>
    </message>
    <message>
        <source>%1 keeps %2 given-up names of the user folder beside those of its copy</source>
        <translation>%1 conserva %2 nombres abandonados de la carpeta de usuarios además de los de su copia</translation>
    </message>
    <message>
        <source>%1 written with the users file: %2 given-up names</source>
        <translation>%1 escrito con el archivo de usuarios: %2 nombres abandonados</translation>
    </message>
    <message>
        <source>%1 holds accounts that break the rules of this version, said to the administrator at each login: %2</source>
        <translation>%1 contiene cuentas que infringen las reglas de esta versión, indicadas al administrador en cada inicio de sesión: %2</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>%1 más</translation>
    </message>
    <message>
        <source>An administrator can change that on the User / Admin tab.</source>
        <translation>Un administrador puede cambiarlo en la pestaña Usuario / Admin.</translation>
    </message>
    <message>
        <source>No administrator can log in with the users file now: end the program; its next start says how to put a backup&apos;s users file in place.</source>
        <translation>Ningún administrador puede iniciar sesión ahora con el archivo de usuarios: cierre el programa; su próximo inicio indica cómo poner en su lugar el archivo de usuarios de una copia de seguridad.</translation>
    </message>
    <message>
        <source>The account %1 expired at %2.</source>
        <translation>La cuenta %1 caducó a las %2.</translation>
    </message>
    <message>
        <source>The account %1 is inactive.</source>
        <translation>La cuenta %1 está inactiva.</translation>
    </message>
    <message>
        <source>account expiry %1 -&gt; %2</source>
        <translation>caducidad de la cuenta %1 -&gt; %2</translation>
    </message>
    <message>
        <source>employee number %1 -&gt; %2</source>
        <translation>número de empleado %1 -&gt; %2</translation>
    </message>
    <message>
        <source>first name %1 -&gt; %2</source>
        <translation>nombre %1 -&gt; %2</translation>
    </message>
    <message>
        <source>its names kept given up: %1</source>
        <translation>sus nombres se conservan como cedidos: %1</translation>
    </message>
    <message>
        <source>last name %1 -&gt; %2</source>
        <translation>apellido %1 -&gt; %2</translation>
    </message>
    <message>
        <source>no active administrator would be left</source>
        <translation>no quedaría ningún administrador activo</translation>
    </message>
    <message>
        <source>no administrator can log in with it (%1)</source>
        <translation>ningún administrador puede iniciar sesión con él (%1)</translation>
    </message>
    <message>
        <source>no administrator could log in after %1, while the user %2 can until %3</source>
        <translation>ningún administrador podría iniciar sesión después de %1, mientras que el usuario %2 puede hasta %3</translation>
    </message>
    <message>
        <source>password renewal %1 -&gt; %2</source>
        <translation>renovación de la contraseña %1 -&gt; %2</translation>
    </message>
    <message>
        <source>the administrator %1 expired at %2</source>
        <translation>el administrador %1 caducó a las %2</translation>
    </message>
    <message>
        <source>the administrator %1 has no account expiry</source>
        <translation>el administrador %1 no tiene caducidad de cuenta</translation>
    </message>
    <message>
        <source>the administrator %1 has no password the login can check</source>
        <translation>el administrador %1 no tiene una contraseña que el inicio de sesión pueda comprobar</translation>
    </message>
    <message>
        <source>the administrator %1 is inactive</source>
        <translation>el administrador %1 está inactivo</translation>
    </message>
    <message>
        <source>the users file would hold %1 records, more than the %2 it can hold</source>
        <translation>el archivo de usuarios tendría %1 registros, más de los %2 que puede contener</translation>
    </message>
    <message>
        <source>unlocked by %1 -&gt; %2</source>
        <translation>desbloqueo por %1 -&gt; %2</translation>
    </message>
    <message>
        <source>There is no users file %1, and it cannot be made there: nobody can log in until it can.</source>
        <translation>No hay archivo de usuarios %1 y no se puede crear allí: nadie puede iniciar sesión hasta que se pueda.</translation>
    </message>
</context>
<context>
    <name>CUserAdminNewPass</name>
    <message>
        <source>User Admin New Password.
Enter old password and two times the new one.</source>
        <translation>Nueva contraseña de administración de usuarios.
Introduzca la contraseña antigua y dos veces la nueva.</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Contraseña antigua:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nueva contraseña:</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>La contraseña debe tener al menos 6 caracteres, con al menos 1 dígito y 1 mayúscula.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The new password needs at least 6 characters, a digit and a capital letter.</source>
        <translation>La nueva contraseña necesita al menos 6 caracteres, un dígito y una letra mayúscula.</translation>
    </message>
    <message>
        <source>The old password is wrong.</source>
        <translation>La contraseña anterior es incorrecta.</translation>
    </message>
    <message>
        <source>User Admin New Password.
There is no old password yet: type the new one two times.</source>
        <translation>Nueva contraseña de administración de usuarios.
Todavía no hay contraseña anterior: escriba la nueva dos veces.</translation>
    </message>
</context>
<context>
    <name>CUserAdminPass</name>
    <message>
        <source>User Admin Login</source>
        <translation>Inicio de sesión de administración de usuarios</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Next attempt possible in %1 s.</source>
        <translation>Próximo intento posible en %1 s.</translation>
    </message>
    <message>
        <source>Your attempt is checked then.</source>
        <translation>Su intento se comprobará entonces.</translation>
    </message>
</context>
<context>
    <name>CkPod</name>
    <message>
        <source>New kPod file...</source>
        <translation>Nuevo archivo kPod...</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memoria usada:</translation>
    </message>
    <message>
        <source>No logger data file to upgrade.</source>
        <translation>No hay ningún archivo de datos del registrador para actualizar.</translation>
    </message>
    <message>
        <source>The connected logger is not a box logger.</source>
        <translation>El registrador conectado no es un registrador de caja.</translation>
    </message>
    <message>
        <source>The logger has no command file %1.</source>
        <translation>El registrador no tiene el archivo de comandos %1.</translation>
    </message>
    <message>
        <source>Cannot send the firmware update command to the logger.</source>
        <translation>No se puede enviar la orden de actualización de firmware al registrador.</translation>
    </message>
    <message>
        <source>Writing the firmware to the logger failed: %1</source>
        <translation>La escritura del firmware en el registrador ha fallado: %1</translation>
    </message>
    <message>
        <source>Cannot send the firmware install commands to the logger.</source>
        <translation>No se pueden enviar las órdenes de instalación del firmware al registrador.</translation>
    </message>
</context>
<context>
    <name>Cv7Lcd</name>
    <message>
        <source>New file...</source>
        <translation>Nuevo archivo...</translation>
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
        <translation>Memoria usada:</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>No quedan viajes disponibles.</translation>
    </message>
    <message>
        <source>%1 holds no firmware image for hardware version %2.</source>
        <translation>%1 no contiene ninguna imagen de firmware para la versión de hardware %2.</translation>
    </message>
    <message>
        <source>No logger data file to upgrade.</source>
        <translation>No hay ningún archivo de datos del registrador para actualizar.</translation>
    </message>
    <message>
        <source>The connected logger is not a single-sensor LCD logger.</source>
        <translation>El registrador conectado no es un registrador LCD de un sensor.</translation>
    </message>
    <message>
        <source>Firmware for hardware version %1 does not fit this logger (hardware version %2).</source>
        <translation>El firmware para la versión de hardware %1 no corresponde a este registrador (versión de hardware %2).</translation>
    </message>
    <message>
        <source>The logger data file %1 has no firmware file beside it.</source>
        <translation>El archivo de datos del registrador %1 no tiene ningún archivo de firmware al lado.</translation>
    </message>
    <message>
        <source>Cannot send the firmware update command to the logger.</source>
        <translation>No se puede enviar la orden de actualización de firmware al registrador.</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <comment>maximum duration beside the sampling rate</comment>
        <translation>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
</context>
<context>
    <name>Cv7LcdMu</name>
    <message>
        <source>Logger&apos;s content for Humidity:</source>
        <translation>Contenido del registrador para la humedad:</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Temperature:</source>
        <translation>Contenido del registrador para la temperatura:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Resumen / Estadísticas</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Archivo creado el:</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Nuevo archivo...</translation>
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
        <translation>Memoria usada:</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>No quedan viajes disponibles.</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Batería baja</translation>
    </message>
    <message>
        <source>%1 holds no firmware image for hardware version %2.</source>
        <translation>%1 no contiene ninguna imagen de firmware para la versión de hardware %2.</translation>
    </message>
    <message>
        <source>No logger data file to upgrade.</source>
        <translation>No hay ningún archivo de datos del registrador para actualizar.</translation>
    </message>
    <message>
        <source>The connected logger is not a multi-sensor LCD logger.</source>
        <translation>El registrador conectado no es un registrador LCD multisensor.</translation>
    </message>
    <message>
        <source>Firmware for hardware version %1 does not fit this logger (hardware version %2).</source>
        <translation>El firmware para la versión de hardware %1 no corresponde a este registrador (versión de hardware %2).</translation>
    </message>
    <message>
        <source>The logger data file %1 has no firmware file beside it.</source>
        <translation>El archivo de datos del registrador %1 no tiene ningún archivo de firmware al lado.</translation>
    </message>
    <message>
        <source>Cannot send the firmware update command to the logger.</source>
        <translation>No se puede enviar la orden de actualización de firmware al registrador.</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batería:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Total registros:</translation>
    </message>
    <message>
        <source>EH:</source>
        <translation>EA:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>L:</source>
        <translation>B:</translation>
    </message>
    <message>
        <source>EL:</source>
        <translation>EB:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Número de viaje:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Viajes restantes:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Temperatura máxima:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Temperatura mínima:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Duración viaje:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Temperatura media:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Tiempo en espec.:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Temp. cinética media:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Hora de inicio:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Marcadores activos:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Hora de parada:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Iniciado por:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Detenido por:</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Humedad máxima:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Humedad mínima:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Humedad media:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Serie del sensor:</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <comment>maximum duration beside the sampling rate</comment>
        <translation>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
</context>
<context>
    <name>Cv7Mu</name>
    <message>
        <source>Logger&apos;s content for Humidity:</source>
        <translation>Contenido del registrador para la humedad:</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Temperature:</source>
        <translation>Contenido del registrador para la temperatura:</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Ambient:</source>
        <translation>Contenido del registrador para el ambiente:</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>Nuevo archivo...</translation>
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
        <translation>Temp. ambiente</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memoria usada:</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>No quedan viajes disponibles.</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>Batería baja</translation>
    </message>
    <message>
        <source>%1 holds no firmware image for hardware version %2.</source>
        <translation>%1 no contiene ninguna imagen de firmware para la versión de hardware %2.</translation>
    </message>
    <message>
        <source>No logger data file to upgrade.</source>
        <translation>No hay ningún archivo de datos del registrador para actualizar.</translation>
    </message>
    <message>
        <source>The connected logger is not a multi-use logger.</source>
        <translation>El registrador conectado no es un registrador multiuso.</translation>
    </message>
    <message>
        <source>Firmware for hardware version %1 does not fit this logger (hardware version %2).</source>
        <translation>El firmware para la versión de hardware %1 no corresponde a este registrador (versión de hardware %2).</translation>
    </message>
    <message>
        <source>The logger data file %1 has no firmware file beside it.</source>
        <translation>El archivo de datos del registrador %1 no tiene ningún archivo de firmware al lado.</translation>
    </message>
    <message>
        <source>The logger has no firmware file %1.</source>
        <translation>El registrador no tiene el archivo de firmware %1.</translation>
    </message>
    <message>
        <source>Cannot send the firmware update command to the logger.</source>
        <translation>No se puede enviar la orden de actualización de firmware al registrador.</translation>
    </message>
    <message>
        <source>Writing the firmware to the logger failed: %1</source>
        <translation>La escritura del firmware en el registrador ha fallado: %1</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Total registros:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batería:</translation>
    </message>
    <message>
        <source>EH:</source>
        <translation>EA:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>L:</source>
        <translation>B:</translation>
    </message>
    <message>
        <source>EL:</source>
        <translation>EB:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Número de viaje:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Viajes restantes:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Temperatura máxima:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Temperatura mínima:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Temperatura media:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Temp. cinética media:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Marcadores activos:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Duración viaje:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Tiempo en espec.:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Hora de inicio:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Hora de parada:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Iniciado por:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Detenido por:</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Archivo creado el:</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>Humedad máxima:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>Humedad mínima:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>Humedad media:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>Resumen / Estadísticas</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <comment>maximum duration beside the sampling rate</comment>
        <translation>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
</context>
<context>
    <name>DesktopOpen</name>
    <message>
        <source>No program of this computer could open this file:</source>
        <translation>Ningún programa de este ordenador pudo abrir este archivo:</translation>
    </message>
    <message>
        <source>No web browser of this computer could open this address:</source>
        <translation>Ningún navegador web de este ordenador pudo abrir esta dirección:</translation>
    </message>
</context>
<context>
    <name>FirmwareTransfer</name>
    <message>
        <source>Writing firmware piece %1 of %2 to the logger failed: %3</source>
        <translation>La escritura del fragmento de firmware %1 de %2 en el registrador ha fallado: %3</translation>
    </message>
    <message>
        <source>Cannot write the temporary firmware file: %1</source>
        <translation>No se puede escribir el archivo de firmware temporal: %1</translation>
    </message>
    <message>
        <source>Copying the firmware to the logger failed: %1</source>
        <translation>La copia del firmware en el registrador ha fallado: %1</translation>
    </message>
    <message>
        <source>The firmware cannot be written to the logger: %1</source>
        <translation>No se puede escribir el firmware en el registrador: %1</translation>
    </message>
</context>
<context>
    <name>GroupTrust</name>
    <message>
        <source>every account (its mode lets others write)</source>
        <translation>cualquier cuenta (sus permisos dejan escribir a otros)</translation>
    </message>
    <message>
        <source>its owner %1, who is not in the group %2</source>
        <translation>su propietario %1, que no está en el grupo %2</translation>
    </message>
    <message>
        <source>the accounts of its group %1</source>
        <translation>las cuentas de su grupo %1</translation>
    </message>
    <message>
        <source>the account %1 (an ACL entry)</source>
        <translation>la cuenta %1 (una entrada de ACL)</translation>
    </message>
    <message>
        <source>the accounts of the group %1 (an ACL entry)</source>
        <translation>las cuentas del grupo %1 (una entrada de ACL)</translation>
    </message>
    <message>
        <source>the account %1 (a default ACL entry, for every file made in it)</source>
        <translation>la cuenta %1 (una entrada de ACL predeterminada, para cada archivo creado en ella)</translation>
    </message>
    <message>
        <source>the accounts of the group %1 (a default ACL entry, for every file made in it)</source>
        <translation>las cuentas del grupo %1 (una entrada de ACL predeterminada, para cada archivo creado en ella)</translation>
    </message>
    <message>
        <source>the accounts of the group %1, which the files the program makes there would take (the folder is not set-group-id)</source>
        <translation>las cuentas del grupo %1, que tomarían los archivos que el programa crea allí (la carpeta no es set-group-id)</translation>
    </message>
    <message>
        <source>whoever could have put %1 there, on the way to it</source>
        <translation>quien pudo haber puesto %1 allí, en el camino hasta ella</translation>
    </message>
    <message>
        <source>whoever its ACL lets write (it could not be read: you may not open it)</source>
        <translation>quienquiera que su ACL deje escribir (no se pudo leer: usted no puede abrirlo)</translation>
    </message>
    <message>
        <source>It is on a network share (CIFS), whose owners and modes come from how it is mounted: mount it with the options gid=%1,file_mode=0660,dir_mode=0770 and uid= an account of that group, or set another Remote path.</source>
        <translation>Está en un recurso compartido de red (CIFS), cuyos propietarios y permisos dependen de cómo se monta: móntelo con las opciones gid=%1,file_mode=0660,dir_mode=0770 y uid= una cuenta de ese grupo, o indique otra ruta remota.</translation>
    </message>
    <message>
        <source>It is on an NFS export, whose owners come from the server: where the export squashes every owner (all_squash), every file is that one account&apos;s; export it without all_squash (root_squash keeps each account&apos;s own files).</source>
        <translation>Está en una exportación NFS, cuyos propietarios vienen del servidor: si la exportación reduce a todos los propietarios a uno (all_squash), cada archivo es de esa única cuenta; expórtela sin all_squash (root_squash conserva los archivos propios de cada cuenta).</translation>
    </message>
    <message>
        <source>group ID %1</source>
        <translation>ID de grupo %1</translation>
    </message>
    <message>
        <source>The user folder %1 can be written by accounts outside its group %2: %3. The program keeps nothing of its own there.</source>
        <translation>La carpeta de usuarios %1 puede ser escrita por cuentas ajenas a su grupo %2: %3. El programa no guarda nada propio allí.</translation>
    </message>
    <message>
        <source>Set another Remote path, one reached only through folders of root and of the group&apos;s accounts.</source>
        <translation>Indique otra ruta remota, a la que solo se llegue por carpetas de root y de las cuentas del grupo.</translation>
    </message>
    <message>
        <source>Close it to them (%1), or set another Remote path.</source>
        <translation>Ciérrela para ellos (%1), o indique otra ruta remota.</translation>
    </message>
    <message>
        <source>%1 belongs to %2, and accounts outside the group %3 of its folder can write it: %4. It was neither read nor written.</source>
        <translation>%1 pertenece a %2, y cuentas ajenas al grupo %3 de su carpeta pueden escribirlo: %4. No se ha leído ni escrito.</translation>
    </message>
    <message>
        <source>See what it holds; then close it to them or remove it (%1).</source>
        <translation>Vea lo que contiene; después ciérrelo para ellos o elimínelo (%1).</translation>
    </message>
</context>
<context>
    <name>InputFile</name>
    <message>
        <source>%1 is no plain file (a folder, a device or a pipe): it was not read.</source>
        <translation>%1 no es un archivo normal (una carpeta, un dispositivo o una tubería): no se ha leído.</translation>
    </message>
    <message>
        <source>%1 is larger than a file of its kind can be: it was not read.</source>
        <translation>%1 es más grande de lo que puede ser un archivo de su tipo: no se ha leído.</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 was not read: the way to it passes %2, a link of another account in a folder that belongs neither to you nor to that account, which was not followed.</source>
        <translation>%1 no se ha leído: el camino hasta él pasa por %2, un enlace de otra cuenta en una carpeta que no pertenece ni a usted ni a esa cuenta, que no se ha seguido.</translation>
    </message>
    <message>
        <source>%1 was not read: the way to it passes %2, a link of another account in a folder that others can write, which was not followed.</source>
        <translation>%1 no se ha leído: el camino hasta él pasa por %2, un enlace de otra cuenta en una carpeta en la que otros pueden escribir, que no se ha seguido.</translation>
    </message>
    <message>
        <source>%1 was not read: the way to it passes %2, a link of another account reached through %3, which someone other than you or root could have put there; the link was not followed.</source>
        <translation>%1 no se ha leído: el camino hasta él pasa por %2, un enlace de otra cuenta al que se llega a través de %3, que alguien distinto de usted o de root podría haber puesto ahí; no se ha seguido el enlace.</translation>
    </message>
    <message>
        <source>%1 was not read: the way to it passes %2, a link with a second name in a folder that others can write, which anyone who can write there could have given it; the link was not followed.</source>
        <translation>No se ha leído %1: el camino hacia él pasa por %2, un enlace con un segundo nombre en una carpeta en la que otros pueden escribir, que cualquiera que pueda escribir allí podría haberle dado; no se ha seguido el enlace.</translation>
    </message>
    <message>
        <source>%1 became a link while it was opened (another program or account put it there): it was not read. Open it again.</source>
        <translation>%1 se convirtió en un enlace mientras se abría (otro programa o cuenta lo puso allí): no se ha leído. Ábralo de nuevo.</translation>
    </message>
</context>
<context>
    <name>LoggerFiles</name>
    <message>
        <source>%1 cannot be written, so nothing on the logger was changed</source>
        <translation>%1 no se puede escribir, por lo que no se cambió nada en el registrador</translation>
    </message>
    <message>
        <source>%1. Already changed on the logger: %2. The logger needs another Configure.</source>
        <translation>%1. Ya cambiado en el registrador: %2. El registrador necesita configurarse de nuevo.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Nothing was merged: the temperature and humidity folders hold no recordings that pair up.</source>
        <translation>No se ha combinado nada: las carpetas de temperatura y humedad no contienen registros que formen pareja.</translation>
    </message>
    <message>
        <source>The change was not stored.</source>
        <translation>El cambio no se ha guardado.</translation>
    </message>
    <message>
        <source>The user %1 was changed elsewhere; the list is read again.</source>
        <translation>El usuario %1 se ha modificado en otro lugar; la lista se vuelve a leer.</translation>
    </message>
    <message>
        <source>The user folder %1 is a file, not a folder: users, passwords and the audit trail cannot be stored.</source>
        <translation>La carpeta de usuarios %1 es un archivo, no una carpeta: no se pueden guardar los usuarios, las contraseñas ni el registro de auditoría.</translation>
    </message>
    <message>
        <source>The user folder %1 cannot be written: users, passwords and the audit trail cannot be stored.</source>
        <translation>No se puede escribir en la carpeta de usuarios %1: no se pueden guardar los usuarios, las contraseñas ni el registro de auditoría.</translation>
    </message>
    <message>
        <source>This home path is a file, not a folder: %1</source>
        <translation>Esta ruta de inicio es un archivo, no una carpeta: %1</translation>
    </message>
    <message>
        <source>Audit trail entries could not be written, nor kept to be written later: %1 entries are lost.</source>
        <translation>Algunas entradas del registro de auditoría no se pudieron escribir ni guardar para más tarde: se pierden %1 entradas.</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>Ventana principal</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Ajustes generales</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation>Certificado de calibración</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>Vencimiento de calibración:</translation>
    </message>
    <message>
        <source>Offset Hum.</source>
        <translation>Corrección hum.</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>Versión de firmware</translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation>Viaje actual</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>Nombre del equipo</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation>Viajes máx. (65535)</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>Informe de calidad</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>Fecha calibración:</translation>
    </message>
    <message>
        <source>Offset Temp.</source>
        <translation>Corrección temp.</translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation>Actualizar fechas de calibración</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source># Reset</source>
        <translation>N.º reinicios</translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation>Configuración / alarmas</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>Temp. int.</translation>
    </message>
    <message>
        <source>Extra high</source>
        <translation>Extra alta</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation>Extra baja</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>Consecutivo</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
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
        <translation>con retardo</translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation>Restablecer alarmas manualmente</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation>Botón de parada activo</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation>Inicio automático</translation>
    </message>
    <message>
        <source>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation>Parada automática</translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation>Inicio manual con retardo</translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation>Inicio autom. por temp.</translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation>LED a petición</translation>
    </message>
    <message>
        <source>LCD / PDF</source>
        <translation>LCD / PDF</translation>
    </message>
    <message>
        <source>LCD always on</source>
        <translation>LCD siempre encendido</translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation>Reinicio manual activo</translation>
    </message>
    <message>
        <source>Recording Duration</source>
        <translation>Duración del registro</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Circular</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>Intervalo de muestreo</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>Declaración de exactitud</translation>
    </message>
    <message>
        <source>TPX Enable</source>
        <translation>Activar TPX</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Gráfico</translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation>Añadir / editar texto</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>Reevaluación</translation>
    </message>
    <message>
        <source>Save and Update Data</source>
        <translation>Guardar y actualizar datos</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm:ss</source>
        <translation>dd/MM/yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Plantilla</translation>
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
        <translation>Sin confirmación</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Administrador</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>Usuario / administrador</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>Usuarios</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>Apellidos:</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>La contraseña debe tener al menos 6 caracteres, con al menos 1 dígito y 1 mayúscula.</translation>
    </message>
    <message>
        <source>Re-enter password:</source>
        <translation>Repita la contraseña:</translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation>N.º de empleado:(1-99)</translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation>La cuenta caduca:</translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Nivel de acceso:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>Administrador</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>Visualizador</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descarga</translation>
    </message>
    <message>
        <source>Active ?</source>
        <translation>¿Activo?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Pass. expires (days):</source>
        <translation>La contraseña caduca (días):</translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>Tras caducar la contraseña, puede desbloquear la cuenta:</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation>Añadir mensaje al registro de auditoría</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation>Tiempo antes de cerrar sesión (min)</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>Registro de auditoría</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Producción</translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation>Producción por lotes</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation>Ruta de producción</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>Guardar JPG</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>Guardar el PDF del registrador</translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation>Comprobar fecha y hora &lt;60s</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>Doble comprobación</translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation>Activar lector de códigos de barras</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Obtener</translation>
    </message>
    <message>
        <source>vBatt</source>
        <translation>vBatt</translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>Leer sensor (mín./máx., T/H)</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>Tipo de equipo:</translation>
    </message>
    <message>
        <source>Check # Reset</source>
        <translation>Comprobar n.º reinicios</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>Guardar CSV</translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation>Apagar el registrador</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>Guardar TXT</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generar</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>Parar el registrador</translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation>Comprobar versión firm.</translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation>Obtener calibración del servidor</translation>
    </message>
    <message>
        <source>Save VTD</source>
        <translation>Guardar VTD</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>Nb. Rec. Min</source>
        <translation>N.º reg. mín.</translation>
    </message>
    <message>
        <source>Inc. Desc #</source>
        <translation>Incr. desc. n.º</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>Comprobar historial</translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation>Borrar calibración</translation>
    </message>
    <message>
        <source>Cal. Position</source>
        <translation>Posición cal.</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Fila:</translation>
    </message>
    <message>
        <source>Lvl:</source>
        <translation>Niv.:</translation>
    </message>
    <message>
        <source>Col:</source>
        <translation>Col.:</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>Actualizar firmware</translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation>Configurar el registrador</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibración</translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation>Ajuste activo</translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation>Puntos de calibración (°C)</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>Borr.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation>Obtener, aplicar y configurar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Calc.</source>
        <translation>Calc.</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source># Points:</source>
        <translation>N.º puntos:</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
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
        <translation>Humedad</translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation>Información de calibración</translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation>Informe PDF</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincr.</translation>
    </message>
    <message>
        <source>Sync Ref. and Logger traces</source>
        <translation>Sincronizar trazas de referencia y registrador</translation>
    </message>
    <message>
        <source>AL</source>
        <translation>CD</translation>
    </message>
    <message>
        <source>As Left</source>
        <translation>Como se dejó</translation>
    </message>
    <message>
        <source>Start the Calibration process</source>
        <translation>Iniciar el proceso de calibración</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>CE</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>Como se encontró</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>1.ª</translation>
    </message>
    <message>
        <source>First Calibration</source>
        <translation>Primera calibración</translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation>Arch. ref. H:</translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation>Ruta PDF:</translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation>Arch. ref. T:</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>xTD Path:</source>
        <translation>Ruta xTD:</translation>
    </message>
    <message>
        <source>#Points:</source>
        <translation>N.º puntos:</translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation>Estabilidad +/-(°C):</translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation>Exactitud +/-(°C)</translation>
    </message>
    <message>
        <source>Hum. Tmin/tMax</source>
        <translation>Hum. Tmín/Tmáx</translation>
    </message>
    <message>
        <source>Def.</source>
        <translation>Pred.</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>Calcular</translation>
    </message>
    <message>
        <source>Adj</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Autom.</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Chamber Lookup Table</source>
        <translation>Tabla de correspondencia de la cámara</translation>
    </message>
    <message>
        <source>Reference Location</source>
        <translation>Posición de referencia</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Corrección</translation>
    </message>
    <message>
        <source>RTD / PT100</source>
        <translation>RTD / PT100</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Reconnect the logger to refresh the data.</source>
        <translation>Vuelva a conectar el registrador para actualizar los datos.</translation>
    </message>
    <message>
        <source>Set the logger in Admin mode.</source>
        <translation>Poner el registrador en modo administrador.</translation>
    </message>
    <message>
        <source>Set the logger in User mode.</source>
        <translation>Poner el registrador en modo usuario.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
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
        <translation>Combinar</translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation>Ruta hum.:</translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation>Ruta temp.:</translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation>Ruta final:</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Depuración</translation>
    </message>
    <message>
        <source>Statement from VTD</source>
        <translation>Declaración desde VTD</translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation>Declaración por lote</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation>Declaraciones en lote</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>Crear PDF</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>Serie:</translation>
    </message>
    <message>
        <source>Read CMD.TXT</source>
        <translation>Leer CMD.TXT</translation>
    </message>
    <message>
        <source>SyncTime</source>
        <translation>Sincr. hora</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Get from Config.</source>
        <translation>Tomar de la config.</translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation>Comprobar CSV</translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation>Crear declaración</translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation>Informe térmico</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>Guardar todos los archivos</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reinicio</translation>
    </message>
    <message>
        <source>Refresh VTD</source>
        <translation>Actualizar VTD</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>Buscar actualización</translation>
    </message>
    <message>
        <source>Sync RTC</source>
        <translation>Sincr. RTC</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>Registrador</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation>Registradores / archivos</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Recover Mode</source>
        <translation>Modo de recuperación</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>Recuperar</translation>
    </message>
    <message>
        <source>Reassess</source>
        <translation>Reevaluar</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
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
        <translation>ALARMA</translation>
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
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>Lista de equipos</translation>
    </message>
    <message>
        <source>debug</source>
        <translation>depuración</translation>
    </message>
    <message>
        <source>v7Lcd</source>
        <translation>v7Lcd</translation>
    </message>
    <message>
        <source>Create new v7Lcd file</source>
        <translation>Crear nuevo archivo v7Lcd</translation>
    </message>
    <message>
        <source>q8</source>
        <translation>q8</translation>
    </message>
    <message>
        <source>Create new q8 file</source>
        <translation>Crear nuevo archivo q8</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>Cargar plantilla</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>Preferencias...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>Guardar texto</translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>Guardar archivo de texto</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Guardar Excel</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>Guardar archivo Excel</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>Guardar archivo PDF</translation>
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
        <translation>Cerrar este archivo</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>Cerrar todos los archivos</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>Guía del usuario</translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation>Programar registrador</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>Informe de calibración</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>Obtener fechas de calibración</translation>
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
        <translation>Crear nuevo archivo v7</translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation>Activar todos los ajustes de calibración</translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation>Desactivar todos los ajustes de calibración</translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation>Marcar todas como primera calibración</translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation>Desmarcar todas como primera calibración</translation>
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
        <translation>Obtener calibración de la nube</translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation>Abrir archivo de calibración</translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation>Pestaña de producción</translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation>Exportar lote a Excel</translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation>Exportar lote a texto</translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation>Exportar lote a PDF</translation>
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
        <translation>Copia de seguridad de usuarios / administrador</translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation>Restaurar usuarios / administrador</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>v7LcdMuC</source>
        <translation>v7LcdMuC</translation>
    </message>
    <message>
        <source>Set all As Found</source>
        <translation>Marcar todas &quot;como se encontró&quot;</translation>
    </message>
    <message>
        <source>Reset all As Found</source>
        <translation>Desmarcar todas &quot;como se encontró&quot;</translation>
    </message>
    <message>
        <source>Set all As Left</source>
        <translation>Marcar todas &quot;como se dejó&quot;</translation>
    </message>
    <message>
        <source>Reset all As Left</source>
        <translation>Desmarcar todas &quot;como se dejó&quot;</translation>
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
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Password in Admin mode has no limitation.</source>
        <translation>La contraseña en modo administrador no tiene límite.</translation>
    </message>
    <message>
        <source>The calibration due date from the server is no date: the logger was not configured.</source>
        <translation>La fecha de vencimiento de la calibración del servidor no es una fecha: el registrador no se ha configurado.</translation>
    </message>
    <message>
        <source>Get Calibration Dates: </source>
        <translation>Obtener fechas de calibración: </translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>Obtener archivo de calibración del servidor: </translation>
    </message>
    <message>
        <source>No calibration file can be asked for this serial number: %1</source>
        <translation>No se puede solicitar ningún archivo de calibración para este número de serie: %1</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>Registrador de datos</translation>
    </message>
    <message>
        <source>The calibration file from the server holds no sensor.</source>
        <translation>El archivo de calibración del servidor no contiene ningún sensor.</translation>
    </message>
    <message>
        <source>The calibration file from the server is not for %1: refused.</source>
        <translation>El archivo de calibración del servidor no es para %1: rechazado.</translation>
    </message>
    <message>
        <source>The calibration file from the server could not be kept: %1</source>
        <translation>No se pudo conservar el archivo de calibración del servidor: %1</translation>
    </message>
    <message>
        <source>The calibration file from the server is refused: a coefficient is not a number (%1).</source>
        <translation>Se rechaza el archivo de calibración del servidor: un coeficiente no es un número (%1).</translation>
    </message>
    <message>
        <source>The calibration file cannot be read: %1</source>
        <translation>No se puede leer el archivo de calibración: %1</translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation>%1 Abrir archivos de calibración</translation>
    </message>
    <message>
        <source>The calibration file could not be saved: %1</source>
        <translation>No se pudo guardar el archivo de calibración: %1</translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>Los nuevos coeficientes de calibración se transferirán al registrador en la próxima configuración.</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>The calibration coefficients from the server were not set: the current recording is no box logger.</source>
        <translation>Los coeficientes de calibración del servidor no se aplicaron: la grabación actual no es de un registrador de caja.</translation>
    </message>
    <message>
        <source>The calibration coefficients from the server were not set: they are not for the sensor of %1.</source>
        <translation>Los coeficientes de calibración del servidor no se aplicaron: no son para el sensor de %1.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>You are not allowed to configure loggers.</source>
        <translation>No tiene permiso para configurar registradores.</translation>
    </message>
    <message>
        <source>Nothing was merged: set %1 first.</source>
        <translation>No se ha combinado nada: defina primero %1.</translation>
    </message>
    <message>
        <source>Calibration not set: a coefficient is not a number the logger can hold (%1).</source>
        <translation>Calibración no aplicada: un coeficiente no es un número que el registrador pueda almacenar (%1).</translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation>Aplicar calibración al registrador: </translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation>Borrar la calibración del registrador: </translation>
    </message>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>Tenga en cuenta que ha elegido opciones de inicio que pueden producirse después de la hora de parada automática, que termina el registro.</translation>
    </message>
    <message>
        <source>The command could not be written to the logger: %1</source>
        <translation>No se pudo escribir la orden en el registrador: %1</translation>
    </message>
    <message>
        <source>The stop command was sent to the logger %1.</source>
        <translation>La orden de parada se envió al registrador %1.</translation>
    </message>
    <message>
        <source>The start command was sent to the logger %1.</source>
        <translation>La orden de inicio se envió al registrador %1.</translation>
    </message>
    <message>
        <source>The logger %1 was not configured: %2</source>
        <translation>El registrador %1 no se ha configurado: %2</translation>
    </message>
    <message>
        <source>The alarm levels of %1 are out of order: %2 (%3) must be above %4 (%5). Nothing was written to the logger.</source>
        <translation>Los niveles de alarma de %1 no están en orden: %2 (%3) debe estar por encima de %4 (%5). No se ha escrito nada en el registrador.</translation>
    </message>
    <message>
        <source>The recording of %1 was saved before its logger was configured: %2</source>
        <translation>La grabación de %1 se ha guardado antes de configurar el registrador: %2</translation>
    </message>
    <message>
        <source>The recording of %1 could not be saved in %2. The logger was not configured, so that its recording is not lost.</source>
        <translation>No se ha podido guardar la grabación de %1 en %2. El registrador no se ha configurado, para que su grabación no se pierda.</translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation>La hora de inicio automático ya ha pasado.</translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation>La hora de parada automática ya ha pasado.</translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation>Configurar registrador: </translation>
    </message>
    <message>
        <source>the recording has no driver</source>
        <translation>la grabación no tiene controlador</translation>
    </message>
    <message>
        <source>the logger PDF template could not be written</source>
        <translation>no se pudo escribir la plantilla PDF del registrador</translation>
    </message>
    <message>
        <source>the fields of the logger PDF template were not found</source>
        <translation>no se encontraron los campos de la plantilla PDF del registrador</translation>
    </message>
    <message>
        <source>the clock command could not be written</source>
        <translation>no se pudo escribir la orden de reloj</translation>
    </message>
    <message>
        <source>the logger PDF could not be copied onto the volume</source>
        <translation>no se pudo copiar el PDF del registrador en el volumen</translation>
    </message>
    <message>
        <source>the data file header could not be written</source>
        <translation>no se pudo escribir la cabecera del archivo de datos</translation>
    </message>
    <message>
        <source>the turn-off command could not be written</source>
        <translation>no se pudo escribir la orden de apagado</translation>
    </message>
    <message>
        <source>a command could not be written to the logger</source>
        <translation>no se pudo escribir una orden en el registrador</translation>
    </message>
    <message>
        <source>The selected template doesn&apos;t match the curent device: </source>
        <translation>La plantilla seleccionada no corresponde al equipo actual: </translation>
    </message>
    <message>
        <source>000d 00h00m00s</source>
        <translation>000d 00h00m00s</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memoria usada:</translation>
    </message>
    <message>
        <source>Not written: </source>
        <translation>No escrito: </translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation>Copiar el gráfico al portapapeles.</translation>
    </message>
    <message>
        <source>Please save the recording %1 on the computer first: its comment is kept in the recording file.</source>
        <translation>Guarde primero la grabación %1 en el ordenador: su comentario se conserva en el archivo de grabación.</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Guardado:</translation>
    </message>
    <message>
        <source>The comment could not be written to %1</source>
        <translation>No se pudo escribir el comentario en %1</translation>
    </message>
    <message>
        <source>This program saved %1 anew since this recording was opened from it. Open the file again to change it.</source>
        <translation>Este programa guardó %1 de nuevo desde que se abrió esta grabación a partir de él. Abra el archivo otra vez para modificarlo.</translation>
    </message>
    <message>
        <source>The annotations could not be written to %1</source>
        <translation>No se pudieron escribir las anotaciones en %1</translation>
    </message>
    <message>
        <source>The annotations of %1 are kept with the recording until it is saved.</source>
        <translation>Las anotaciones de %1 se conservan con la grabación hasta que se guarde.</translation>
    </message>
    <message>
        <source>The annotations of %1 were in no file: its recording was saved with them in %2.</source>
        <translation>Las anotaciones de %1 no estaban en ningún archivo: su registro se guardó con ellas en %2.</translation>
    </message>
    <message>
        <source>The annotations of %1 were in no file and could not be saved: they are dropped.</source>
        <translation>Las anotaciones de %1 no estaban en ningún archivo y no se pudieron guardar: se descartan.</translation>
    </message>
    <message>
        <source>The annotations added to %1 are in no file: closing the recording drops them. Close it anyway?</source>
        <translation>Las anotaciones añadidas a %1 no están en ningún archivo: al cerrar la grabación se pierden. ¿Cerrarla de todos modos?</translation>
    </message>
    <message>
        <source>The comment typed for %1 was written to %2.</source>
        <translation>El comentario escrito para %1 se ha guardado en %2.</translation>
    </message>
    <message>
        <source>The comment typed for %1 could not be written to %2.</source>
        <translation>El comentario escrito para %1 no se pudo guardar en %2.</translation>
    </message>
    <message>
        <source>The comment typed for %1 is dropped.</source>
        <translation>El comentario escrito para %1 se ha descartado.</translation>
    </message>
    <message>
        <source>The recording is in no file on the computer.</source>
        <translation>La grabación no está en ningún archivo del ordenador.</translation>
    </message>
    <message>
        <source>The annotations added to %1 are in no file: closing all recordings drops them. Close them anyway?</source>
        <translation>Las anotaciones añadidas a %1 no están en ningún archivo: al cerrar todas las grabaciones se pierden. ¿Cerrarlas de todos modos?</translation>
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
        <translation>Combinar: %1 de %2 grabaciones no se pudieron combinar.</translation>
    </message>
    <message>
        <source>%1 Temperature Logger Path</source>
        <translation>%1 Ruta del registrador de temperatura</translation>
    </message>
    <message>
        <source>%1 Humidity Logger Path</source>
        <translation>%1 Ruta del registrador de humedad</translation>
    </message>
    <message>
        <source>%1 Final Merge Path</source>
        <translation>%1 Ruta final de combinación</translation>
    </message>
    <message>
        <source>This file is no valid logger memory dump: %1</source>
        <translation>Este archivo no es un volcado de memoria de registrador válido: %1</translation>
    </message>
    <message>
        <source>Cannot read the converted memory dump of %1</source>
        <translation>No se puede leer el volcado de memoria convertido de %1</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>No se puede escribir %1</translation>
    </message>
    <message>
        <source>This file could not be opened as a recording: %1</source>
        <translation>Este archivo no se pudo abrir como grabación: %1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 Abrir archivo</translation>
    </message>
    <message>
        <source>This template could not be read: %1</source>
        <translation>Esta plantilla no se pudo leer: %1</translation>
    </message>
    <message>
        <source>Only an administrator can set the template password.</source>
        <translation>Solo un administrador puede establecer la contraseña de la plantilla.</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 Carpeta de inicio</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 Abrir archivo de plantilla</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.vkx)</source>
        <translation>%1 (*.hex);;%2 (*.vkx)</translation>
    </message>
    <message>
        <source>The recording file could not be read: </source>
        <translation>No se pudo leer el archivo de grabación: </translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Total registros:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Hora de inicio:</translation>
    </message>
    <message>
        <source>Started Time: the format is %1</source>
        <translation>Hora de inicio: el formato es %1</translation>
    </message>
    <message>
        <source>No file name can be built for %1: it would leave the home folder.</source>
        <translation>No se puede crear ningún nombre de archivo para %1: saldría de la carpeta de inicio.</translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation>%1 Guardar archivo como...</translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;Archivos de texto (*.txt);;Archivos Excel (*.csv);;Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Files of this type cannot be saved: %1</source>
        <translation>No se pueden guardar archivos de este tipo: %1</translation>
    </message>
    <message>
        <source>%1 has no file yet: skipped.</source>
        <translation>%1 aún no tiene archivo: omitido.</translation>
    </message>
    <message>
        <source>Only a user allowed to configure loggers can select a template.</source>
        <translation>Solo un usuario autorizado a configurar registradores puede seleccionar una plantilla.</translation>
    </message>
    <message>
        <source>The template file cannot be read: </source>
        <translation>No se puede leer el archivo de plantilla: </translation>
    </message>
    <message>
        <source>Ready: Connect a %1...</source>
        <translation>Listo: conecte un %1...</translation>
    </message>
    <message>
        <source>Ready: Connect a logger...</source>
        <translation>Listo: conecte un registrador...</translation>
    </message>
    <message>
        <source>Select a Template</source>
        <translation>Seleccione una plantilla</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation>Esta carpeta de inicio no existe: </translation>
    </message>
    <message>
        <source>The password was not given: the recording %1 was closed.</source>
        <translation>No se introdujo la contraseña: se ha cerrado la grabación %1.</translation>
    </message>
    <message>
        <source>The logger was unplugged while the dialog was open: nothing was changed.</source>
        <translation>El registrador se desconectó mientras la ventana estaba abierta: no se cambió nada.</translation>
    </message>
    <message>
        <source>Another recording became current meanwhile: nothing was changed.</source>
        <translation>Otro registro pasó a ser el actual entretanto: no se cambió nada.</translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation>Listo, desconecte el registrador: </translation>
    </message>
    <message>
        <source>Stopped, Ready to Restart</source>
        <translation>Detenido, listo para reiniciar</translation>
    </message>
    <message>
        <source>in Delay</source>
        <translation>en retardo</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Registrando</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source> (file)</source>
        <translation> (archivo)</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>There is no users file %1.
Create it with the built-in administrator?</source>
        <translation>No existe el archivo de usuarios %1.
¿Crearlo con el administrador integrado?</translation>
    </message>
    <message>
        <source>The users file %1 cannot be written. The program ends.</source>
        <translation>No se puede escribir el archivo de usuarios %1. El programa termina.</translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 Usuario: %3 (n.º %4)</translation>
    </message>
    <message>
        <source>The audit trail cannot be written to %1. Its entries are kept and written as soon as it can be.</source>
        <translation>No se puede escribir el registro de auditoría en %1. Sus entradas se conservan y se escribirán en cuanto sea posible.</translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation>%1 Ruta de destino de la copia de seguridad</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Backup done.
</source>
        <translation>Copia de seguridad realizada.
</translation>
    </message>
    <message>
        <source>
Success</source>
        <translation>
Correcto</translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation>Error en la copia de seguridad.
Error</translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation>%1 Ruta de restauración</translation>
    </message>
    <message>
        <source>Restore done.
</source>
        <translation>Restauración realizada.
</translation>
    </message>
    <message>
        <source>
Success
Restart the Application...</source>
        <translation>
Correcto
Reinicie la aplicación...</translation>
    </message>
    <message>
        <source>Restore Failed.
Error</source>
        <translation>Error en la restauración.
Error</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>¡Atención!

Contraseña incorrecta, inténtelo de nuevo...</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>Este nombre de usuario ya existe: </translation>
    </message>
    <message>
        <source>Remove the %1 disabled users for good?</source>
        <translation>¿Eliminar definitivamente los %1 usuarios desactivados?</translation>
    </message>
    <message>
        <source>Change time out: %1 min</source>
        <translation>Cambiar tiempo de espera: %1 min</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>inactiva</translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 Ruta de calibración del registrador</translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 Ruta PDF del informe de calibración</translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 Abrir archivo de referencia de calibración</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number: the value is kept.</source>
        <translation>&quot;%1&quot; no es un número: se conserva el valor.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number of points (1 or more): the value is kept.</source>
        <translation>&quot;%1&quot; no es un número de puntos válido (1 o más): se conserva el valor.</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1; the stored settings are unchanged.</source>
        <translation>No se pudo guardar la configuración en %1; la configuración guardada no ha cambiado.</translation>
    </message>
    <message>
        <source>Calibration certificate not written: %1</source>
        <translation>Certificado de calibración no escrito: %1</translation>
    </message>
    <message>
        <source>Calibration file not written: %1</source>
        <translation>Archivo de calibración no escrito: %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one number: nothing was stored. Type the decimal sign as &quot;.&quot;, without group separators.</source>
        <translation>&quot;%1&quot; no es un único número: no se ha guardado nada. Escriba el separador decimal como &quot;.&quot;, sin separadores de miles.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one number: nothing was stored. Type the decimal sign as &quot;.&quot; or &quot;%2&quot;, without group separators.</source>
        <translation>&quot;%1&quot; no es un único número: no se ha guardado nada. Escriba el separador decimal como &quot;.&quot; o &quot;%2&quot;, sin separadores de miles.</translation>
    </message>
    <message>
        <source>Only an administrator can open the preferences.</source>
        <translation>Solo un administrador puede abrir las preferencias.</translation>
    </message>
    <message>
        <source>Production was switched off at the logout.</source>
        <translation>La producción se desactivó al cerrar la sesión.</translation>
    </message>
    <message>
        <source>Only an administrator can back up or restore the user folder.</source>
        <translation>Solo un administrador puede hacer una copia de seguridad de la carpeta de usuarios o restaurarla.</translation>
    </message>
    <message>
        <source>Only a user with the configure right can run the production.</source>
        <translation>Solo un usuario con el derecho de configurar puede ejecutar la producción.</translation>
    </message>
    <message>
        <source>Only a user with the configure right can upgrade firmware.</source>
        <translation>Solo un usuario con el derecho de configurar puede actualizar el firmware.</translation>
    </message>
    <message>
        <source>Unknown user name or wrong password.</source>
        <translation>Nombre de usuario desconocido o contraseña incorrecta.</translation>
    </message>
    <message>
        <source>Restored: %1</source>
        <translation>Restaurado: %1</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nada</translation>
    </message>
    <message>
        <source>The audit trail holds more than the backup and was kept as it is: %1</source>
        <translation>El registro de auditoría contiene más que la copia de seguridad y se ha conservado tal cual: %1</translation>
    </message>
    <message>
        <source>
Restart the Application...</source>
        <translation>
Reinicie la aplicación...</translation>
    </message>
    <message>
        <source>The graph&apos;s curve and background were both black: the graph colours were set back to their defaults. Other settings are unchanged.</source>
        <translation>La curva y el fondo del gráfico eran ambos negros: los colores del gráfico se han restablecido a sus valores predeterminados. Los demás ajustes no cambian.</translation>
    </message>
    <message>
        <source>The calibration file from the server was not taken: no recording is current.</source>
        <translation>El archivo de calibración del servidor no se ha tomado: no hay ningún registro seleccionado.</translation>
    </message>
    <message>
        <source>Calibration not set: the current recording is no logger&apos;s.</source>
        <translation>Calibración no aplicada: el registro actual no es de ningún registrador.</translation>
    </message>
    <message>
        <source>The certificate&apos;s template places texts over one another: %1</source>
        <translation>La plantilla del certificado coloca textos unos sobre otros: %1</translation>
    </message>
    <message>
        <source>The logger write is still running: the recording is closed once it has ended.</source>
        <translation>La escritura en el registrador sigue en curso: la grabación se cerrará cuando haya terminado.</translation>
    </message>
    <message>
        <source>The logger write is still running: all recordings are closed once it has ended.</source>
        <translation>La escritura en el registrador sigue en curso: todas las grabaciones se cerrarán cuando haya terminado.</translation>
    </message>
    <message>
        <source>The logger write is still running: open or create the recording again once it has ended.</source>
        <translation>La escritura en el registrador sigue en curso: abra o cree la grabación de nuevo cuando haya terminado.</translation>
    </message>
    <message>
        <source>The audit trail cannot be written to %1, nor can its entries be kept on disk: they are lost if the program ends before it can be written.</source>
        <translation>No se puede escribir el registro de auditoría en %1, ni conservar sus entradas en el disco: se perderán si el programa termina antes de poder escribirlo.</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: the logger cannot store the letters %3.
Nothing was written to the logger.</source>
        <translation>%1 &quot;%2&quot;: el registrador no puede guardar los caracteres %3.
No se ha escrito nada en el registrador.</translation>
    </message>
    <message>
        <source>Audit trail entries waiting to be written: %1</source>
        <translation>Entradas del registro de auditoría pendientes de escribir: %1</translation>
    </message>
    <message>
        <source>Audit trail entries waiting to be written: %1 (no more can be kept on disk)</source>
        <translation>Entradas del registro de auditoría pendientes de escribir: %1 (no se pueden guardar más en el disco)</translation>
    </message>
    <message>
        <source>Calibration Report: select the recording of the logger whose certificate is wanted.</source>
        <translation>Informe de calibración: seleccione la grabación del registrador cuyo certificado desea.</translation>
    </message>
    <message>
        <source>The calibration report closes every open recording and opens the recordings of the folder %1.
Go on?</source>
        <translation>El informe de calibración cierra todas las grabaciones abiertas y abre las grabaciones de la carpeta %1.
¿Continuar?</translation>
    </message>
    <message>
        <source>The number of points is not set yet: type 1 or more, or press &quot;%1&quot; for the report&apos;s defaults.</source>
        <translation>El número de puntos aún no está definido: escriba 1 o más, o pulse &quot;%1&quot; para los valores predeterminados del informe.</translation>
    </message>
    <message>
        <source>Your name &quot;%1&quot;: the logger cannot store the letters %2. It will keep &quot;%3&quot; as the name of who configured it.
Configure the logger with this name?</source>
        <translation>Su nombre &quot;%1&quot;: el registrador no puede guardar las letras %2. Guardará &quot;%3&quot; como nombre de quien lo configuró.
¿Configurar el registrador con este nombre?</translation>
    </message>
    <message>
        <source>The logger %1 was not configured: nothing was written to it.</source>
        <translation>El registrador %1 no se configuró: no se escribió nada en él.</translation>
    </message>
    <message>
        <source>The logger holds a password of at most 16 bytes: this one takes %1, as letters beyond A to Z take two or more bytes each. The password was not changed.</source>
        <translation>El registrador guarda una contraseña de 16 bytes como máximo: esta ocupa %1, ya que las letras fuera de la A a la Z ocupan dos o más bytes cada una. La contraseña no se cambió.</translation>
    </message>
    <message>
        <source>Logger plugged in: %1</source>
        <translation>Registrador conectado: %1</translation>
    </message>
    <message>
        <source>Recording file: %1</source>
        <translation>Archivo de grabación: %1</translation>
    </message>
    <message>
        <source>Refused: the rights of your account do not allow this.</source>
        <translation>Rechazado: los derechos de su cuenta no lo permiten.</translation>
    </message>
    <message>
        <source>The employee number %1 is held by %2.</source>
        <translation>El número de empleado %1 lo tiene %2.</translation>
    </message>
    <message>
        <source>Restore cancelled</source>
        <translation>Restauración cancelada</translation>
    </message>
    <message>
        <source>%1: open or select the recording of the calibration run first.</source>
        <translation>%1: abra o seleccione primero la grabación de la calibración.</translation>
    </message>
    <message>
        <source>The calibration report is off: tick &quot;%1&quot; to find the set points and calculate.</source>
        <translation>El informe de calibración está desactivado: marque &quot;%1&quot; para encontrar los puntos de consigna y calcular.</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>Temperatura interna</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>Humedad interna (%RH)</translation>
    </message>
    <message>
        <source>Internal Light (Lux)</source>
        <translation>Luz interna (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>Temperatura ambiente</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>Temperatura externa</translation>
    </message>
    <message>
        <source>Files cannot be opened now.</source>
        <translation>Ahora no se pueden abrir archivos.</translation>
    </message>
    <message>
        <source>The name %1 reads as that of the user %2: the change is not stored.</source>
        <translation>El nombre %1 se lee como el del usuario %2: el cambio no se guarda.</translation>
    </message>
    <message>
        <source>The name %1 holds a character that does not show (%2): the change is not stored.</source>
        <translation>El nombre %1 contiene un carácter que no se ve (%2): el cambio no se guarda.</translation>
    </message>
    <message>
        <source>Users, passwords and the audit trail cannot be stored there.</source>
        <translation>Los usuarios, las contraseñas y la pista de auditoría no se pueden guardar allí.</translation>
    </message>
    <message>
        <source>%1 holds another recording. Replacing it replaces its samples, its comment and its %2 annotations with those of %3.</source>
        <translation>%1 contiene otra grabación. Reemplazarla sustituye sus muestras, su comentario y sus %2 anotaciones por los de %3.</translation>
    </message>
    <message>
        <source>Its comment: %1</source>
        <translation>Su comentario: %1</translation>
    </message>
    <message>
        <source>Replace it?</source>
        <translation>¿Reemplazarla?</translation>
    </message>
    <message>
        <source>%1 is read-only: it was not changed.</source>
        <translation>%1 es de solo lectura: no se modificó.</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>No guardado: %1</translation>
    </message>
    <message>
        <source>The users file holds accounts that break the rules of this version (an older version stored them). They work as before. Mend them on the User / Admin tab: give another name, or remove the account; a change that keeps or gives a name that breaks a rule is not stored.</source>
        <translation>El archivo de usuarios contiene cuentas que infringen las reglas de esta versión (las guardó una versión anterior). Funcionan como antes. Corríjalas en la pestaña Usuario / administrador: dé otro nombre o elimine la cuenta; un cambio que conserve o dé un nombre que infrinja una regla no se guarda.</translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation>Ajustar zoom a la pantalla</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Restablecer zoom</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Mostrar título</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>Mostrar estadísticas</translation>
    </message>
    <message>
        <source>Show Legends</source>
        <translation>Mostrar leyendas</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>Mostrar tabla de estadísticas</translation>
    </message>
    <message>
        <source>Capture Graph</source>
        <translation>Capturar gráfico</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Temperature PDF</source>
        <translation>Ajustar el rango del gráfico al PDF de temperatura</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Humidity PDF</source>
        <translation>Ajustar el rango del gráfico al PDF de humedad</translation>
    </message>
    <message>
        <source>Set Report Start</source>
        <translation>Fijar inicio del informe</translation>
    </message>
    <message>
        <source>Set Report Stop</source>
        <translation>Fijar fin del informe</translation>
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
        <translation>Luz int.</translation>
    </message>
    <message>
        <source>ambient T.</source>
        <translation>T. ambiente</translation>
    </message>
    <message>
        <source>extTemp.</source>
        <translation>Temp. ext.</translation>
    </message>
    <message>
        <source>The program ends. The Remote path is the setting filePathUA in %1 (modeRemoteFilePathUA=0 there takes this account&apos;s own user folder instead).</source>
        <translation>El programa termina. La ruta remota es el ajuste filePathUA de %1 (modeRemoteFilePathUA=0 allí usa en su lugar la carpeta de usuarios propia de esta cuenta).</translation>
    </message>
    <message>
        <source>The comment typed for %1 can be kept in no file: closing drops it. Close anyway?</source>
        <translation>El comentario escrito para %1 no se puede guardar en ningún archivo: al cerrar se descarta. ¿Cerrar de todos modos?</translation>
    </message>
    <message>
        <source>The annotations of %1 are in no file until the recording is saved: a recovery copy keeps them meanwhile.</source>
        <translation>Las anotaciones de %1 no están en ningún archivo hasta que se guarde la grabación: mientras tanto las conserva una copia de recuperación.</translation>
    </message>
    <message>
        <source>The annotations of %1 are in no file, and the rights of your account do not allow saving them.</source>
        <translation>Las anotaciones de %1 no están en ningún archivo, y los derechos de su cuenta no permiten guardarlas.</translation>
    </message>
    <message>
        <source>The annotations of %1 were in no file and could not be saved: a recovery copy keeps them, and the next start puts them in a file.</source>
        <translation>Las anotaciones de %1 no estaban en ningún archivo y no se pudieron guardar: una copia de recuperación las conserva, y el próximo inicio las pone en un archivo.</translation>
    </message>
    <message>
        <source>What was added to %1 is in no file, and its recovery copy could not be written.</source>
        <translation>Lo añadido a %1 no está en ningún archivo, y no se pudo escribir su copia de recuperación.</translation>
    </message>
    <message>
        <source>When the program ended at %1, it could show nobody what it did: %2</source>
        <translation>Cuando el programa terminó a las %1, no pudo mostrar a nadie lo que hizo: %2</translation>
    </message>
    <message>
        <source>A recovery copy of what was added to %1 in the session of %2 was found: the rights of that account do not allow saving it, so it was dropped.</source>
        <translation>Se encontró una copia de recuperación de lo añadido a %1 en la sesión de %2: los derechos de esa cuenta no permiten guardarla, así que se descartó.</translation>
    </message>
    <message>
        <source>A recovery copy keeps what was added to %1 in the session of %2, and no file could be named for it: it stays in %3.</source>
        <translation>Una copia de recuperación conserva lo añadido a %1 en la sesión de %2, y no se pudo nombrar ningún archivo para ello: queda en %3.</translation>
    </message>
    <message>
        <source>A recovery copy keeps what was added to %1 in the session of %2: it could not be put in %3, and stays in %4 for the next start.</source>
        <translation>Una copia de recuperación conserva lo añadido a %1 en la sesión de %2: no se pudo poner en %3, y queda en %4 para el próximo inicio.</translation>
    </message>
    <message>
        <source>A recovery copy kept the comment and the annotations added to %1 in the session of %2 (%3): they are in %4 now.</source>
        <translation>Una copia de recuperación conservó el comentario y las anotaciones añadidos a %1 en la sesión de %2 (%3): ahora están en %4.</translation>
    </message>
    <message>
        <source>A recovery copy kept the comment typed for %1 in the session of %2 (%3): it is in %4 now.</source>
        <translation>Una copia de recuperación conservó el comentario escrito para %1 en la sesión de %2 (%3): ahora está en %4.</translation>
    </message>
    <message>
        <source>A recovery copy kept the annotations added to %1 in the session of %2 (%3): they are in %4 now.</source>
        <translation>Una copia de recuperación conservó las anotaciones añadidas a %1 en la sesión de %2 (%3): ahora están en %4.</translation>
    </message>
    <message>
        <source>What was added to %1 earlier is kept in a recovery copy: %2</source>
        <translation>Lo añadido antes a %1 se conserva en una copia de recuperación: %2</translation>
    </message>
    <message>
        <source>What was added to %1 earlier is shown again: %2 holds it.</source>
        <translation>Lo añadido antes a %1 se muestra de nuevo: %2 lo contiene.</translation>
    </message>
    <message>
        <source>What was added to %1 earlier is in %2: open it to see it.</source>
        <translation>Lo añadido antes a %1 está en %2: ábralo para verlo.</translation>
    </message>
    <message>
        <source>A graph of several recordings keeps no annotations: nothing was added. Show one recording alone to annotate it.</source>
        <translation>Un gráfico de varias grabaciones no conserva anotaciones: no se añadió nada. Muestre una sola grabación para anotarla.</translation>
    </message>
    <message>
        <source>The recording of %1 cannot keep annotations (only multi-sensor LCD recordings keep them): nothing was added.</source>
        <translation>La grabación de %1 no puede conservar anotaciones (solo las grabaciones LCD multisensor las conservan): no se añadió nada.</translation>
    </message>
    <message>
        <source>Refused: the rights of your account do not allow saving, and an annotation is kept only in the recording&apos;s file: nothing was added.</source>
        <translation>Rechazado: los derechos de su cuenta no permiten guardar, y una anotación solo se conserva en el archivo de la grabación: no se añadió nada.</translation>
    </message>
    <message>
        <source>The recording of %1 was downloaded and added to the list: it is shown once you have ended what you are typing.</source>
        <translation>La grabación de %1 se descargó y se añadió a la lista: se mostrará en cuanto termine lo que está escribiendo.</translation>
    </message>
    <message>
        <source>%1: the change is not stored.</source>
        <translation>%1: el cambio no se guarda.</translation>
    </message>
    <message>
        <source>backup folder</source>
        <translation>carpeta de copia de seguridad</translation>
    </message>
    <message>
        <source>The users file %1 is not taken. It is left as it is and the program ends.</source>
        <translation>No se toma el archivo de usuarios %1. Se deja como está y el programa termina.</translation>
    </message>
    <message>
        <source>To start again, put the users file of a backup in its place by hand: move this file aside (keep it for whoever looks into it) and copy the file &quot;ua.bin&quot; of a backup folder of the user folder to %1, for example:</source>
        <translation>Para volver a empezar, ponga a mano en su lugar el archivo de usuarios de una copia de seguridad: aparte este archivo (consérvelo para quien lo examine) y copie el archivo &quot;ua.bin&quot; de una carpeta de copia de seguridad de la carpeta de usuarios en %1, por ejemplo:</translation>
    </message>
    <message>
        <source>Without a backup, move the file aside alone: the next start makes a users file with the built-in administrator alone (an empty password), and says so in the audit trail.</source>
        <translation>Sin copia de seguridad, aparte solo el archivo: el próximo inicio crea un archivo de usuarios solo con el administrador integrado (contraseña vacía) y lo indica en la pista de auditoría.</translation>
    </message>
</context>
<context>
    <name>PickedFolder</name>
    <message>
        <source>%1 is a link, not a file of the folder: it was not read.</source>
        <translation>%1 es un enlace, no un archivo de la carpeta: no se leyó.</translation>
    </message>
</context>
<context>
    <name>ProtectedFolders</name>
    <message>
        <source>%1 lies in the folder where the program keeps its users, audit trail or settings. Nothing was written there; choose another place.</source>
        <translation>%1 está en la carpeta donde el programa guarda sus usuarios, el registro de auditoría o la configuración. No se ha escrito nada allí; elija otro lugar.</translation>
    </message>
    <message>
        <source>%1 is a file the program reads back (a calibration file or the production log). Nothing was written there; choose another name.</source>
        <translation>%1 es un archivo que el programa vuelve a leer (un archivo de calibración o el registro de producción). No se escribió nada allí; elija otro nombre.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Maximum Temperature:</source>
        <translation>Temperatura máxima:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>Temperatura mínima:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>Temperatura media:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>Temperatura cinética media:</translation>
    </message>
    <message>
        <source>Max.T.</source>
        <translation>T.máx.</translation>
    </message>
    <message>
        <source>Min.T.</source>
        <translation>T.mín.</translation>
    </message>
    <message>
        <source>Avg.T.</source>
        <translation>T.med.</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>TCM</translation>
    </message>
    <message>
        <source>Max.H.</source>
        <translation>H.máx.</translation>
    </message>
    <message>
        <source>Min.H.</source>
        <translation>H.mín.</translation>
    </message>
    <message>
        <source>Avg.H.</source>
        <translation>H.med.</translation>
    </message>
    <message>
        <source>Max.L.</source>
        <translation>L.máx.</translation>
    </message>
    <message>
        <source>Min.L.</source>
        <translation>L.mín.</translation>
    </message>
    <message>
        <source>Avg.L.</source>
        <translation>L.med.</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>Total registros:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>Batería:</translation>
    </message>
    <message>
        <source>EH:</source>
        <translation>EA:</translation>
    </message>
    <message>
        <source>H:</source>
        <translation>A:</translation>
    </message>
    <message>
        <source>L:</source>
        <translation>B:</translation>
    </message>
    <message>
        <source>EL:</source>
        <translation>EB:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>Número de viaje:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>Viajes restantes:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>Temp. cinética media:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>Marcadores activos:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>Duración viaje:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>Tiempo en espec.:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>Hora de inicio:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>Hora de parada:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>Iniciado por:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>Detenido por:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>Memoria usada:</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>Archivo creado el:</translation>
    </message>
</context>
<context>
    <name>SaveFailureText</name>
    <message>
        <source>This home path is a file, not a folder: %1</source>
        <translation>Esta ruta de inicio es un archivo, no una carpeta: %1</translation>
    </message>
    <message>
        <source>Its folder is a file.</source>
        <translation>Su carpeta es un archivo.</translation>
    </message>
    <message>
        <source>Its folder does not exist.</source>
        <translation>Su carpeta no existe.</translation>
    </message>
    <message>
        <source>There is no space left on the disk.</source>
        <translation>No queda espacio libre en el disco.</translation>
    </message>
    <message>
        <source>The file would be larger than the system allows.</source>
        <translation>El archivo superaría el tamaño que permite el sistema.</translation>
    </message>
    <message>
        <source>There is no right to write there: the folder or the disk is write-protected.</source>
        <translation>No hay permiso para escribir ahí: la carpeta o el disco está protegido contra escritura.</translation>
    </message>
    <message>
        <source>A folder has this name.</source>
        <translation>Una carpeta tiene este nombre.</translation>
    </message>
    <message>
        <source>The system says: %1</source>
        <translation>El sistema indica: %1</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: %1</source>
        <translation>Esta carpeta de inicio no existe: %1</translation>
    </message>
    <message>
        <source>The file could not be saved: %1</source>
        <translation>No se pudo guardar el archivo: %1</translation>
    </message>
</context>
<context>
    <name>ScratchFile</name>
    <message>
        <source>The temporary file %1 cannot be made: %2</source>
        <translation>No se puede crear el archivo temporal %1: %2</translation>
    </message>
    <message>
        <source>no private temporary folder</source>
        <translation>no hay carpeta temporal privada</translation>
    </message>
    <message>
        <source>The temporary file %1 cannot be written: %2</source>
        <translation>No se puede escribir el archivo temporal %1: %2</translation>
    </message>
    <message>
        <source>The text was not read: the program&apos;s own copy of it in memory, which it reads through /proc/self/fd, could not be made or reached (%1).</source>
        <translation>El texto no se ha leído: la copia propia en memoria, que el programa lee a través de /proc/self/fd, no se ha podido crear o alcanzar (%1).</translation>
    </message>
</context>
<context>
    <name>ServerReply</name>
    <message>
        <source>the server&apos;s reply is malformed (compressed, which was not asked for)</source>
        <translation>la respuesta del servidor no es válida (comprimida, sin haberlo pedido)</translation>
    </message>
    <message>
        <source>the server&apos;s reply is larger than %1 bytes</source>
        <translation>la respuesta del servidor supera los %1 bytes</translation>
    </message>
    <message>
        <source>no complete answer from the server within %1 s</source>
        <translation>ninguna respuesta completa del servidor en %1 s</translation>
    </message>
    <message>
        <source>no vendor server is set</source>
        <translation>no hay ningún servidor del fabricante configurado</translation>
    </message>
    <message>
        <source>no answer from the server (time-out)</source>
        <translation>sin respuesta del servidor (tiempo agotado)</translation>
    </message>
    <message>
        <source>the server answered HTTP %1</source>
        <translation>el servidor respondió HTTP %1</translation>
    </message>
    <message>
        <source>the server&apos;s reply is malformed (a head or chunk line too long, or broken framing)</source>
        <translation>la respuesta del servidor está mal formada (una línea de cabecera o de fragmento es demasiado larga, o el formato está dañado)</translation>
    </message>
    <message>
        <source>the request could not be started</source>
        <translation>no se pudo iniciar la solicitud</translation>
    </message>
</context>
<context>
    <name>StoreFile</name>
    <message>
        <source>%1 is not a plain file of the program&apos;s own (a link, a special file, a file with a second name or another account&apos;s file): it was neither read nor written.</source>
        <translation>%1 no es un archivo normal propio del programa (un enlace, un archivo especial, un archivo con un segundo nombre o el archivo de otra cuenta): no se ha leído ni escrito.</translation>
    </message>
    <message>
        <source>%1 is larger than a file of its kind can be: it was neither read nor written.</source>
        <translation>%1 es mayor de lo que puede ser un archivo de su tipo: no se ha leído ni escrito.</translation>
    </message>
    <message>
        <source>The folder %1 is a link to another folder: %2 was neither read nor written there.</source>
        <translation>La carpeta %1 es un enlace a otra carpeta: %2 no se ha leído ni escrito allí.</translation>
    </message>
    <message>
        <source>The folder %1 is not the user folder the program started with (its share or drive may be away, or another folder was put in its place): %2 was neither read nor written there.</source>
        <translation>La carpeta %1 no es la carpeta de usuario con la que se inició el programa (puede que su recurso compartido o su unidad no estén disponibles, o que se haya puesto otra carpeta en su lugar): %2 no se leyó ni se escribió allí.</translation>
    </message>
    <message>
        <source>The users file %1 is missing from the user folder %2: %3 was neither read nor written there.</source>
        <translation>Falta el archivo de usuarios %1 en la carpeta de usuario %2: %3 no se leyó ni se escribió allí.</translation>
    </message>
    <message>
        <source>%1 is being written by another window, program or account: it was not written now. Try again in a moment.</source>
        <translation>%1 lo está escribiendo otra ventana, otro programa u otra cuenta: no se ha escrito ahora. Vuelva a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>%1 is not a lock file of the program&apos;s own (a link, a special file, a folder or another account&apos;s file stands there): %2 cannot be written until it is removed. Remove it, or ask the owner of that folder to.</source>
        <translation>%1 no es un archivo de bloqueo propio del programa (hay un enlace, un archivo especial, una carpeta o un archivo de otra cuenta): %2 no se puede escribir hasta que se elimine. Elimínelo o pida al propietario de esa carpeta que lo haga.</translation>
    </message>
    <message>
        <source>%1 holds no lock of the program&apos;s, and no window holds it: %2 cannot be written until it is removed. Remove it, or ask the owner of that folder to.</source>
        <translation>%1 no es un bloqueo del programa y ninguna ventana lo mantiene: no se puede escribir %2 hasta que se elimine. Elimínelo o pida al propietario de esa carpeta que lo haga.</translation>
    </message>
    <message>
        <source>The way to %1 passes %2, a link of another account in a folder that belongs neither to you nor to that account: the link was not followed, and the file was neither read nor written.</source>
        <translation>El camino hasta %1 pasa por %2, un enlace de otra cuenta en una carpeta que no pertenece ni a usted ni a esa cuenta: no se ha seguido el enlace, y el archivo no se ha leído ni escrito.</translation>
    </message>
    <message>
        <source>The way to %1 passes %2, a link of another account in a folder that others can write: the link was not followed, and the file was neither read nor written.</source>
        <translation>El camino hasta %1 pasa por %2, un enlace de otra cuenta en una carpeta en la que otros pueden escribir: no se ha seguido el enlace, y el archivo no se ha leído ni escrito.</translation>
    </message>
    <message>
        <source>The way to %1 passes %2, a link of another account reached through %3, which someone other than you or root could have put there: the link was not followed, and the file was neither read nor written.</source>
        <translation>El camino hasta %1 pasa por %2, un enlace de otra cuenta al que se llega a través de %3, que alguien distinto de usted o de root podría haber puesto ahí: no se ha seguido el enlace, y el archivo no se ha leído ni escrito.</translation>
    </message>
    <message>
        <source>%1 was not read: the program&apos;s own copy of its text in memory, which it reads through /proc/self/fd, could not be made or reached (%2). The file itself is as it was.</source>
        <translation>%1 no se ha leído: la copia propia de su texto en memoria, que el programa lee a través de /proc/self/fd, no se ha podido crear o alcanzar (%2). El archivo en sí sigue como estaba.</translation>
    </message>
    <message>
        <source>%1 is a lock left behind by %2: the program that held it no longer runs, and you may not remove it from that folder. %3 cannot be written until it is removed: ask the owner or an administrator to remove it.</source>
        <translation>%1 es un bloqueo dejado por %2: el programa que lo mantenía ya no se ejecuta y no puede eliminarlo de esa carpeta. No se puede escribir %3 hasta que se elimine: pida al propietario o a un administrador que lo elimine.</translation>
    </message>
    <message>
        <source>%1 has a second name (a hard link that another account or program made to it), through which it could be changed unseen: it was neither read nor written. Copy it to a new file and put the copy in its place, which ends the second name.</source>
        <translation>%1 tiene un segundo nombre (un enlace físico que otra cuenta u otro programa creó hacia él), a través del cual podría cambiarse sin que se note: no se ha leído ni escrito. Cópielo en un archivo nuevo y ponga la copia en su lugar, lo que pone fin al segundo nombre.</translation>
    </message>
    <message>
        <source>The way to %1 passes %2, a link with a second name in a folder that others can write, which anyone who can write there could have given it: the link was not followed, and the file was neither read nor written.</source>
        <translation>El camino a %1 pasa por %2, un enlace con un segundo nombre en una carpeta en la que otros pueden escribir, que cualquiera que pueda escribir allí podría haberle dado: no se ha seguido el enlace, y el archivo no se ha leído ni escrito.</translation>
    </message>
</context>
<context>
    <name>StoreSet</name>
    <message>
        <source>%1 could not be put in place (%2): nothing was changed.</source>
        <translation>%1 no se pudo colocar en su sitio (%2): no se cambió nada.</translation>
    </message>
    <message>
        <source>the folder was moved or replaced while it was restored</source>
        <translation>la carpeta se movió o se sustituyó durante la restauración</translation>
    </message>
    <message>
        <source>%1 could not be put in place (%2), and the files already replaced could not all be put back: the program&apos;s next start puts them back.</source>
        <translation>%1 no se pudo colocar en su sitio (%2) y no se pudieron devolver todos los archivos ya sustituidos: el próximo inicio del programa los devuelve.</translation>
    </message>
    <message>
        <source>a link, a folder or a special file has its name</source>
        <translation>un enlace, una carpeta o un archivo especial tiene su nombre</translation>
    </message>
    <message>
        <source>the folder was moved or replaced while the files were written</source>
        <translation>la carpeta se movió o se sustituyó mientras se escribían los archivos</translation>
    </message>
</context>
<context>
    <name>VolumeFile</name>
    <message>
        <source>The logger volume %1 holds an unexpected file: %2</source>
        <translation>El volumen del registrador %1 contiene un archivo inesperado: %2</translation>
    </message>
    <message>
        <source>The logger volume %1 holds a file larger than the logger&apos;s memory: %2</source>
        <translation>El volumen del registrador %1 contiene un archivo mayor que la memoria del registrador: %2</translation>
    </message>
</context>
<context>
    <name>WrittenFile</name>
    <message>
        <source>%1 is not an ordinary file: a link, a pipe or a device has this name. Nothing was written.</source>
        <translation>%1 no es un archivo normal: un enlace, una tubería o un dispositivo tiene este nombre. No se escribió nada.</translation>
    </message>
    <message>
        <source>%1 is a link of another account in a folder that others can write: it was not followed. Nothing was written.</source>
        <translation>%1 es un enlace de otra cuenta en una carpeta en la que otros pueden escribir: no se ha seguido. No se ha escrito nada.</translation>
    </message>
    <message>
        <source>%1 is a link of another account reached through %2, which someone other than you or root could have put there: it was not followed. Nothing was written.</source>
        <translation>%1 es un enlace de otra cuenta al que se llega a través de %2, que alguien distinto de usted o de root podría haber puesto ahí: no se ha seguido. No se ha escrito nada.</translation>
    </message>
    <message>
        <source>%1 is no longer the file that was opened: it was replaced or moved since. Nothing was written.</source>
        <translation>%1 ya no es el archivo que se abrió: desde entonces se ha reemplazado o movido. No se ha escrito nada.</translation>
    </message>
    <message>
        <source>%1 was made by another program while this file was being saved: it was left as it is. Nothing was written.</source>
        <translation>%1 fue creado por otro programa mientras se guardaba este archivo: se deja como está. No se escribió nada.</translation>
    </message>
    <message>
        <source>%1 is a link of another account in a folder that belongs neither to you nor to that account: it was not followed. Nothing was written.</source>
        <translation>%1 es un enlace de otra cuenta en una carpeta que no pertenece ni a usted ni a esa cuenta: no se ha seguido. No se ha escrito nada.</translation>
    </message>
    <message>
        <source>%1 is a link with a second name in a folder that others can write: anyone who can write there could have given it this name, so it was not followed. Nothing was written.</source>
        <translation>%1 es un enlace con un segundo nombre en una carpeta en la que otros pueden escribir: cualquiera que pueda escribir allí podría haberle dado este nombre, así que no se ha seguido. No se ha escrito nada.</translation>
    </message>
    <message>
        <source>%1 has a second name (a hard link to it elsewhere), through which it could be changed unseen: nothing was written. Copy it to a new file in its place, which ends the second name, or write under another name.</source>
        <translation>%1 tiene un segundo nombre (un enlace físico hacia él en otro lugar), a través del cual podría cambiarse sin que se note: no se ha escrito nada. Cópielo en un archivo nuevo en su lugar, lo que pone fin al segundo nombre, o escriba con otro nombre.</translation>
    </message>
    <message>
        <source>%1 belongs to another account (%2): nothing was written. Save under another name, or ask %2 to remove it.</source>
        <translation>%1 pertenece a otra cuenta (%2): no se ha escrito nada. Guarde con otro nombre o pida a %2 que lo elimine.</translation>
    </message>
</context>
<context>
    <name>NamedRecordingFile</name>
    <message>
        <source>%1 is kept: it holds what this recording lacks.</source>
        <translation>%1 se conserva: contiene lo que le falta a esta grabación.</translation>
    </message>
    <message>
        <source>The comment and the annotations of %1 are carried over.</source>
        <translation>El comentario y las anotaciones de %1 se conservan.</translation>
    </message>
    <message>
        <source>The comment of %1 is carried over.</source>
        <translation>El comentario de %1 se conserva.</translation>
    </message>
    <message>
        <source>The annotations of %1 are carried over.</source>
        <translation>Las anotaciones de %1 se conservan.</translation>
    </message>
    <message>
        <source>Not saved again: %1 holds this recording already.</source>
        <translation>No se guarda de nuevo: %1 ya contiene esta grabación.</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>Guardado:</translation>
    </message>
    <message>
        <source>Nothing was written to %1: what would replace it lacks samples it holds.</source>
        <translation>No se escribió nada en %1: lo que lo reemplazaría carece de muestras que contiene.</translation>
    </message>
</context>
<context>
    <name>PrivateFolder</name>
    <message>
        <source>%1 is another account&apos;s folder, or one that could not be closed to others: the program keeps nothing of its own there. Choose another folder, or have its owner give it to you.</source>
        <translation>%1 es la carpeta de otra cuenta, o una que no se pudo cerrar a los demás: el programa no guarda allí nada propio. Elija otra carpeta, o pida a su propietario que se la ceda.</translation>
    </message>
    <message>
        <source>%1 is a link, or the way to it passes a link the program does not follow: the program keeps nothing of its own there. Choose another folder.</source>
        <translation>%1 es un enlace, o el camino hasta ella pasa por un enlace que el programa no sigue: el programa no guarda allí nada propio. Elija otra carpeta.</translation>
    </message>
    <message>
        <source>%1 could not be made a folder of your own (%2): the program keeps nothing of its own there.</source>
        <translation>%1 no se pudo convertir en una carpeta suya (%2): el programa no guarda allí nada propio.</translation>
    </message>
</context>
<context>
    <name>RecordJournal</name>
    <message>
        <source>Changes of records cut by the end of the program before their entries were written: %1. The audit trail now says how each ended.</source>
        <translation>Cambios de registros interrumpidos por el cierre del programa antes de escribir sus entradas: %1. El registro de auditoría indica ahora cómo terminó cada uno.</translation>
    </message>
    <message>
        <source>Damaged records of the record journal were kept aside in %1: the audit trail names them.</source>
        <translation>Los registros dañados del diario de registros se apartaron en %1: el registro de auditoría los menciona.</translation>
    </message>
</context>
<context>
    <name>RecordDoor</name>
    <message>
        <source>%1 was not changed: its entry in the audit trail could not be kept on disk first.</source>
        <translation>%1 no se modificó: su entrada en el registro de auditoría no pudo guardarse antes en el disco.</translation>
    </message>
    <message>
        <source>it belongs to another account (%1)</source>
        <translation>pertenece a otra cuenta (%1)</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>es de solo lectura</translation>
    </message>
    <message>
        <source>Saved: %1 (%2 could not be replaced: %3)</source>
        <translation>Guardado: %1 (%2 no se pudo sustituir: %3)</translation>
    </message>
</context>
<context>
    <name>AccountName</name>
    <message>
        <source>user ID %1</source>
        <translation>ID de usuario %1</translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>%1 changed while it was being written (another window, program or account replaced or moved it, or its folder): nothing was written. Try again.</source>
        <translation>%1 cambió mientras se escribía (otra ventana, otro programa u otra cuenta reemplazó o movió el archivo o su carpeta): no se ha escrito nada. Inténtelo de nuevo.</translation>
    </message>
</context>
</TS>
