<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AlarmStatus</name>
    <message>
        <source>ALARM</source>
        <extracomment>Status of a recording: at least one alarm level was triggered.</extracomment>
        <translation>アラーム</translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>Status of a recording: no alarm level was triggered (not the word of a button).</extracomment>
        <translation>正常</translation>
    </message>
</context>
<context>
    <name>AuditSpool</name>
    <message>
        <source>%1 is a link, a file or another account&apos;s folder: audit trail entries that cannot be written are not kept there.</source>
        <translation>%1 はリンク、ファイル、または別のアカウントのフォルダーです。書き込めない監査証跡の記録はそこに保存されません。</translation>
    </message>
</context>
<context>
    <name>AuditText</name>
    <message>
        <source>[damaged bytes: %1]</source>
        <translation>[破損したバイト: %1]</translation>
    </message>
    <message>
        <source>[the first %1 bytes of this day are not shown: the day is too large to be shown whole]
</source>
        <translation>[この日の最初の %1 バイトは表示されません: この日は大きすぎて全体を表示できません]
</translation>
    </message>
</context>
<context>
    <name>AuditEntryReader</name>
    <message>
        <source>from byte %1 on: %2</source>
        <translation>バイト %1 以降：%2</translation>
    </message>
    <message>
        <source>a line that is no entry&apos;s header</source>
        <translation>項目の見出しではない行</translation>
    </message>
    <message>
        <source>a message with characters that no entry holds</source>
        <translation>項目に含まれない文字を含むメッセージ</translation>
    </message>
    <message>
        <source>a message that reads as an entry&apos;s header</source>
        <translation>項目の見出しのように読めるメッセージ</translation>
    </message>
    <message>
        <source>an entry not ended by an empty line</source>
        <translation>空行で終わっていない項目</translation>
    </message>
    <message>
        <source>a line longer than any entry&apos;s</source>
        <translation>どの項目よりも長い行</translation>
    </message>
    <message>
        <source>an entry that is not whole</source>
        <translation>完全でない項目</translation>
    </message>
</context>
<context>
    <name>CAbout</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Company Name</source>
        <translation>会社名</translation>
    </message>
    <message>
        <source>App Name</source>
        <translation>アプリ名</translation>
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
&lt;li&gt;環境設定：設定プロファイルを JSON ファイルにエクスポート、JSON ファイルからインポートできます。&lt;/li&gt;
&lt;li&gt;環境設定：ロガー PDF のグラフの X 範囲と Y 範囲を手動で設定できます。&lt;/li&gt;
&lt;li&gt;グラフのテーマ：ホワイト、グレー、ダーク。&lt;/li&gt;
&lt;li&gt;ロガーのタイムゾーンを選択した地域から取得（サマータイム対応）。&lt;/li&gt;
&lt;/ul&gt;
&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Developed by the %1 software team</source>
        <translation>%1 ソフトウェアチームが開発</translation>
    </message>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>バージョン:</translation>
    </message>
</context>
<context>
    <name>CCal</name>
    <message>
        <source>the number of points does not allow the fit.</source>
        <translation>点の数が足りず、近似できません。</translation>
    </message>
    <message>
        <source>points share a reference value, so they do not determine every coefficient.</source>
        <translation>複数の点が同じ基準値を持つため、すべての係数を決められません。</translation>
    </message>
    <message>
        <source>the solver failed (%1).</source>
        <translation>ソルバーが失敗しました (%1)。</translation>
    </message>
    <message>
        <source>a coefficient is not a finite number.</source>
        <translation>係数が有限の数値ではありません。</translation>
    </message>
    <message>
        <source>points share a reference value, so they do not determine the slope.</source>
        <translation>複数の点が同じ基準値を持つため、傾きを決められません。</translation>
    </message>
    <message>
        <source>Temperature fit not made: the calibration file holds fewer than its %1 points; its coefficients are kept.</source>
        <translation>温度の近似を行いませんでした：校正ファイルの点が %1 点に足りません。係数はそのまま保持します。</translation>
    </message>
    <message>
        <source>Temperature fit not made: %1</source>
        <translation>温度の近似を行いませんでした：%1</translation>
    </message>
    <message>
        <source>an adjustment is not a finite number.</source>
        <translation>調整値が有限の数値ではありません。</translation>
    </message>
    <message>
        <source>Humidity fit not made: the calibration file holds fewer than its %1 points; its coefficients are kept.</source>
        <translation>湿度の近似を行いませんでした：校正ファイルの点が %1 点に足りません。係数はそのまま保持します。</translation>
    </message>
    <message>
        <source>Humidity fit not made: %1</source>
        <translation>湿度の近似を行いませんでした：%1</translation>
    </message>
    <message>
        <source>Logger Error (°C)</source>
        <translation>ロガー誤差 (°C)</translation>
    </message>
    <message>
        <source>Logger Error (%%R.H.)</source>
        <translation>ロガー誤差 (%%R.H.)</translation>
    </message>
    <message>
        <source>Trend Error (°C)</source>
        <translation>誤差の傾向 (°C)</translation>
    </message>
    <message>
        <source>Trend Error (%%R.H.)</source>
        <translation>誤差の傾向 (%%R.H.)</translation>
    </message>
    <message>
        <source>Error after adjustment (°C)</source>
        <translation>調整後の誤差 (°C)</translation>
    </message>
    <message>
        <source>Error after adjustment (%%R.H.)</source>
        <translation>調整後の誤差 (%%R.H.)</translation>
    </message>
    <message>
        <source>Trend after adjustment (°C)</source>
        <translation>調整後の傾向 (°C)</translation>
    </message>
    <message>
        <source>Trend after adjustment (%%R.H.)</source>
        <translation>調整後の傾向 (%%R.H.)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>温度 (°C)</translation>
    </message>
    <message>
        <source>Humidity (%%R.H.)</source>
        <translation>湿度 (%%R.H.)</translation>
    </message>
    <message>
        <source>Error (°C)</source>
        <translation>誤差 (°C)</translation>
    </message>
    <message>
        <source>Error (%%R.H.)</source>
        <translation>誤差 (%%R.H.)</translation>
    </message>
</context>
<context>
    <name>CCalReport</name>
    <message>
        <source>%1: the reference file cannot be opened</source>
        <translation>%1：基準ファイルを開けません</translation>
    </message>
    <message>
        <source>fewer than four fields</source>
        <translation>フィールドが4つ未満</translation>
    </message>
    <message>
        <source>no date and time</source>
        <translation>日時がない</translation>
    </message>
    <message>
        <source>impossible date or time</source>
        <translation>ありえない日付または時刻</translation>
    </message>
    <message>
        <source>value is no number</source>
        <translation>値が数値ではない</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n lines skipped, first: line %2 (%3)</source>
        <translation>
            <numerusform>%1：%n 行をスキップ、最初：%2 行目 (%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>日付と時刻</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>温度 (°C)</translation>
    </message>
    <message>
        <source>Int. </source>
        <translation>内部 </translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation>内部湿度</translation>
    </message>
    <message>
        <source>Ext. </source>
        <translation>外部 </translation>
    </message>
    <message>
        <source> delta:</source>
        <translation> 差:</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>基準</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>ロガー</translation>
    </message>
    <message>
        <source>Err.</source>
        <translation>誤差</translation>
    </message>
    <message>
        <source>Pts.</source>
        <translation>点数</translation>
    </message>
    <message>
        <source>Initialize CalCert Auto process...</source>
        <translation>CalCert 自動処理を初期化しています...</translation>
    </message>
    <message>
        <source>Select Logger:%1</source>
        <translation>ロガーを選択:%1</translation>
    </message>
    <message>
        <source>Set As Found:%1</source>
        <translation>調整前を設定:%1</translation>
    </message>
    <message>
        <source>Set As Left:%1</source>
        <translation>調整後を設定:%1</translation>
    </message>
    <message>
        <source>Set Adjust:%1</source>
        <translation>調整を設定:%1</translation>
    </message>
    <message>
        <source>Check results:%1</source>
        <translation>結果を確認:%1</translation>
    </message>
    <message>
        <source>Create CalCert Report:%1</source>
        <translation>CalCert レポートを作成:%1</translation>
    </message>
    <message>
        <source>%1: the text size %2 is outside 1 to 300.</source>
        <translation>%1：文字サイズ %2 が 1～300 の範囲外です。</translation>
    </message>
    <message>
        <source>The certificate image %1 does not exist.</source>
        <translation>証明書の画像 %1 が存在しません。</translation>
    </message>
    <message>
        <source>The certificate image %1 is not a JPEG file.</source>
        <translation>証明書の画像 %1 は JPEG ファイルではありません。</translation>
    </message>
    <message>
        <source>Certificate template line %1 &quot;%2&quot;</source>
        <translation>証明書テンプレートの %1 行目 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>The certificate template&apos;s last placed line</source>
        <translation>証明書テンプレートの最後に配置された行</translation>
    </message>
    <message>
        <source>The certificate template %1 does not exist.</source>
        <translation>証明書テンプレート %1 が存在しません。</translation>
    </message>
    <message>
        <source>The certificate document could not be created.</source>
        <translation>証明書ドキュメントを作成できませんでした。</translation>
    </message>
    <message>
        <source>The certificate document could not be written (libharu error 0x%1).</source>
        <translation>証明書ドキュメントを書き込めませんでした（libharu エラー 0x%1）。</translation>
    </message>
    <message>
        <source>The certificate could not be saved as %1: %2</source>
        <translation>証明書を %1 として保存できませんでした：%2</translation>
    </message>
    <message>
        <source>The certificate document met libharu error 0x%1.</source>
        <translation>証明書ドキュメントで libharu エラー 0x%1 が発生しました。</translation>
    </message>
    <message>
        <source>As found</source>
        <translation>As found</translation>
    </message>
    <message>
        <source>As left</source>
        <translation>As left</translation>
    </message>
    <message>
        <source>Offered T</source>
        <translation>Offered T</translation>
    </message>
    <message>
        <source>Reading T</source>
        <translation>Reading T</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Deviation</translation>
    </message>
    <message>
        <source>Reading Amb.T.</source>
        <translation>Reading Amb.T.</translation>
    </message>
    <message>
        <source>Offered RH</source>
        <translation>Offered RH</translation>
    </message>
    <message>
        <source>Reading RH</source>
        <translation>Reading RH</translation>
    </message>
    <message>
        <source>Acceptance Criteria</source>
        <translation>Acceptance Criteria</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Pass</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Fail</translation>
    </message>
    <message>
        <source>The set-point file %1 could not be written: %2</source>
        <translation>設定点ファイル %1 を書き込めませんでした：%2</translation>
    </message>
    <message>
        <source>The calibration table file %1 could not be written.</source>
        <translation>校正テーブルファイル %1 を書き込めませんでした。</translation>
    </message>
    <message>
        <source>The calibration table file %1 could not be written: %2</source>
        <translation>校正テーブルファイル %1 を書き込めませんでした：%2</translation>
    </message>
    <message>
        <source>Certificate template line %1 &quot;%2&quot; overlaps line %3 &quot;%4&quot;.</source>
        <translation>証明書テンプレートの %1 行目 &quot;%2&quot; が %3 行目 &quot;%4&quot; と重なっています。</translation>
    </message>
    <message>
        <source>Certificate template line %1 &quot;%2&quot; overlaps a table of the certificate.</source>
        <translation>証明書テンプレートの %1 行目 &quot;%2&quot; が証明書の表と重なっています。</translation>
    </message>
    <message>
        <source>The certificate image %1 cannot be placed at %2, %3 with the scale %4.</source>
        <translation>証明書の画像 %1 は %2, %3 に倍率 %4 で配置できません。</translation>
    </message>
</context>
<context>
    <name>CDownloader</name>
    <message>
        <source>the server sent an empty file</source>
        <translation>サーバーが空のファイルを送信しました</translation>
    </message>
</context>
<context>
    <name>CFile</name>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>The stored settings are damaged and were left as they are.</source>
        <translation>保存された設定は破損しているため、そのままにしました。</translation>
    </message>
    <message>
        <source>The profiles were changed elsewhere; they are read again.</source>
        <translation>プロファイルは別の場所で変更されました。読み込み直します。</translation>
    </message>
    <message>
        <source>The template buttons were changed elsewhere; they are read again.</source>
        <translation>テンプレートボタンは別の場所で変更されました。読み込み直します。</translation>
    </message>
    <message>
        <source>The shared folder %1 cannot be reached.</source>
        <translation>共有フォルダー %1 にアクセスできません。</translation>
    </message>
</context>
<context>
    <name>CFirmware</name>
    <message>
        <source>No firmware file was chosen.</source>
        <translation>ファームウェアファイルが選択されていません。</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Logger Type:</source>
        <translation>ロガータイプ:</translation>
    </message>
    <message>
        <source>Current Firmware Version:</source>
        <translation>現在のファームウェアバージョン:</translation>
    </message>
    <message>
        <source>New Firmware File:</source>
        <translation>新しいファームウェアファイル:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>New Firmware Version:</source>
        <translation>新しいファームウェアバージョン:</translation>
    </message>
    <message>
        <source>Check Firmware</source>
        <translation>ファームウェアを確認</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>アップグレード</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>Firmware Upgrade... %1 %2</source>
        <translation>ファームウェアのアップグレード... %1 %2</translation>
    </message>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 ファイルを開く</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.vkx)</source>
        <translation>%1 (*.hex);;%2 (*.vkx)</translation>
    </message>
    <message>
        <source>No logger to upgrade.</source>
        <translation>アップグレードするロガーがありません。</translation>
    </message>
    <message>
        <source>The logger has no serial number: it could not be found again after its update mode. Nothing was changed.</source>
        <translation>ロガーにシリアル番号がありません：更新モードの後に再び見つけることができません。何も変更されていません。</translation>
    </message>
    <message>
        <source>The firmware file %1 does not exist.</source>
        <translation>ファームウェアファイル %1 が存在しません。</translation>
    </message>
    <message>
        <source>%1 is firmware of another logger model.</source>
        <translation>%1 は別のロガーモデルのファームウェアです。</translation>
    </message>
    <message>
        <source>The firmware file %1 could not be converted.</source>
        <translation>ファームウェアファイル %1 を変換できませんでした。</translation>
    </message>
    <message>
        <source>%1 holds firmware for hardware version %2; this logger has hardware version %3.</source>
        <translation>%1 はハードウェアバージョン %2 用のファームウェアです。このロガーのハードウェアバージョンは %3 です。</translation>
    </message>
    <message>
        <source>Wait for Logger to reboot...</source>
        <translation>ロガーの再起動を待っています...</translation>
    </message>
    <message>
        <source>Prepare Firmware Upgrade</source>
        <translation>ファームウェアのアップグレードを準備</translation>
    </message>
    <message>
        <source>The backup file %1 could not be written.</source>
        <translation>バックアップファイル %1 を書き込めませんでした。</translation>
    </message>
    <message>
        <source>Upload Firmware</source>
        <translation>ファームウェアをアップロード</translation>
    </message>
    <message>
        <source>Reboot Logger</source>
        <translation>ロガーを再起動</translation>
    </message>
    <message>
        <source>The logger could not be switched to its update mode; the backup is kept in %1.</source>
        <translation>ロガーを更新モードに切り替えられませんでした。バックアップは %1 にあります。</translation>
    </message>
    <message>
        <source>Upload Firmware...</source>
        <translation>ファームウェアをアップロード中...</translation>
    </message>
    <message>
        <source>The clock command could not be written.</source>
        <translation>時計コマンドを書き込めませんでした。</translation>
    </message>
    <message>
        <source>Firmware upload failed: %1 The backup is kept in %2.</source>
        <translation>ファームウェアのアップロードに失敗しました：%1 バックアップは %2 にあります。</translation>
    </message>
    <message>
        <source>Reconfigure the logger...</source>
        <translation>ロガーを再設定中...</translation>
    </message>
    <message>
        <source>The logger came back as another model; its configuration was not written back. The backup is kept in %1.</source>
        <translation>ロガーが別のモデルとして戻りました。設定は書き戻されていません。バックアップは %1 にあります。</translation>
    </message>
    <message>
        <source>The backup file %1 could not be read back.</source>
        <translation>バックアップファイル %1 を読み戻せませんでした。</translation>
    </message>
    <message>
        <source>The logger left before its configuration was written back; the backup is kept in %1.</source>
        <translation>設定を書き戻す前にロガーが取り外されました。バックアップは %1 にあります。</translation>
    </message>
    <message>
        <source>the fields of the logger PDF template were not found</source>
        <translation>ロガー PDF テンプレートのフィールドが見つかりませんでした</translation>
    </message>
    <message>
        <source>the clock command could not be written</source>
        <translation>時計コマンドを書き込めませんでした</translation>
    </message>
    <message>
        <source>the data file header could not be written</source>
        <translation>データファイルのヘッダーを書き込めませんでした</translation>
    </message>
    <message>
        <source>the logger PDF could not be copied onto the volume</source>
        <translation>ロガー PDF をボリュームにコピーできませんでした</translation>
    </message>
    <message>
        <source>the command could not be written</source>
        <translation>コマンドを書き込めませんでした</translation>
    </message>
    <message>
        <source>the recording has no driver</source>
        <translation>記録にドライバーがありません</translation>
    </message>
    <message>
        <source>The configuration could not be written back: %1. The backup is kept in %2.</source>
        <translation>設定を書き戻せませんでした：%1。バックアップは %2 にあります。</translation>
    </message>
    <message>
        <source>Upgrade done...</source>
        <translation>アップグレード完了...</translation>
    </message>
    <message>
        <source>Only a user with the configure right can upgrade firmware.</source>
        <translation>ファームウェアをアップグレードできるのは設定権限を持つユーザーだけです。</translation>
    </message>
</context>
<context>
    <name>CFirmwareImage</name>
    <message>
        <source>Cannot write the firmware image %1: %2</source>
        <translation>ファームウェアイメージ %1 を書き込めません：%2</translation>
    </message>
    <message>
        <source>The firmware file %1 does not end with &quot;.hex&quot;.</source>
        <translation>ファームウェアファイル %1 の拡張子が &quot;.hex&quot; ではありません。</translation>
    </message>
    <message>
        <source>Cannot read the firmware file %1.</source>
        <translation>ファームウェアファイル %1 を読み込めません。</translation>
    </message>
    <message>
        <source>The firmware file %1 does not end with the end record.</source>
        <translation>ファームウェアファイル %1 が終了レコードで終わっていません。</translation>
    </message>
    <message>
        <source>Line %1 of the firmware file %2 is not a HEX record.</source>
        <translation>ファームウェアファイル %2 の %1 行目は HEX レコードではありません。</translation>
    </message>
    <message>
        <source>Line %1 of the firmware file %2 has a wrong checksum.</source>
        <translation>ファームウェアファイル %2 の %1 行目のチェックサムが正しくありません。</translation>
    </message>
    <message>
        <source>%1 is not a firmware image for this logger: %2 bytes instead of %3.</source>
        <translation>%1 はこのロガーのファームウェアイメージではありません：%3 バイトのところ %2 バイトです。</translation>
    </message>
    <message>
        <source>The firmware image %1 is damaged: checksum %2 instead of %3.</source>
        <translation>ファームウェアイメージ %1 が破損しています：チェックサムが %3 ではなく %2 です。</translation>
    </message>
    <message>
        <source>%1 is neither a &quot;.hex&quot; nor a &quot;.vkx&quot; firmware file.</source>
        <translation>%1 は &quot;.hex&quot; でも &quot;.vkx&quot; でもないファームウェアファイルです。</translation>
    </message>
    <message>
        <source>Cannot read the firmware image %1.</source>
        <translation>ファームウェアイメージ %1 を読み込めません。</translation>
    </message>
</context>
<context>
    <name>CHomeWebView</name>
    <message>
        <source>The %1 home page cannot be reached</source>
        <translation>%1 のホームページに接続できません</translation>
    </message>
    <message>
        <source>The page %1 could not be loaded. Check the connection of this computer to the Internet, then try again.</source>
        <translation>ページ %1 を読み込めませんでした。このコンピューターのインターネット接続を確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
</context>
<context>
    <name>CItalianTimeZone</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>Make sure to choose the correct local time zone.</source>
        <translation>正しい現地のタイムゾーンを選択してください。</translation>
    </message>
    <message>
        <source>To change the time zone, go to the &quot;Preferences&quot;</source>
        <translation>タイムゾーンを変更するには「環境設定」を開いてください</translation>
    </message>
    <message>
        <source>Only an administrator can change the time zone in the &quot;Preferences&quot;.</source>
        <translation>タイムゾーンを「環境設定」で変更できるのは管理者だけです。</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
</context>
<context>
    <name>CLcdMenu</name>
    <message>
        <source>LCD Menu</source>
        <translation>LCD メニュー</translation>
    </message>
    <message>
        <source>Current Value</source>
        <translation>現在値</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>平均運動温度</translation>
    </message>
    <message>
        <source>Alarms</source>
        <translation>アラーム</translation>
    </message>
    <message>
        <source># Records</source>
        <translation># レコード</translation>
    </message>
    <message>
        <source>Date / Time</source>
        <translation>日付 / 時刻</translation>
    </message>
    <message>
        <source>Battery</source>
        <translation>バッテリー</translation>
    </message>
    <message>
        <source>Serial #</source>
        <translation>シリアル番号</translation>
    </message>
    <message>
        <source>Start / Stop</source>
        <translation>開始 / 停止</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>LCD Options</source>
        <translation>LCD オプション</translation>
    </message>
    <message>
        <source>Show Alarms</source>
        <translation>アラームを表示</translation>
    </message>
    <message>
        <source>Alternate Temp./Hum.</source>
        <translation>温度/湿度を交互に表示</translation>
    </message>
    <message>
        <source>Hum. big / Temp. small</source>
        <translation>湿度大 / 温度小</translation>
    </message>
    <message>
        <source>Show Temp./30s</source>
        <translation>温度/30秒を表示</translation>
    </message>
    <message>
        <source>PDF Ranges</source>
        <translation>PDF 範囲</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>全体</translation>
    </message>
    <message>
        <source>Auto.</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Set Max / Min</source>
        <translation>最大 / 最小を設定</translation>
    </message>
</context>
<context>
    <name>CMainApp</name>
    <message>
        <source>The settings file %1 is damaged and could not be read. It is not used.</source>
        <translation>設定ファイル %1 は破損していて読み込めませんでした。使用しません。</translation>
    </message>
    <message>
        <source>The settings file %1 is damaged and could not be read. It was kept as %2 and is not used.</source>
        <translation>設定ファイル %1 は破損していて読み込めませんでした。%2 として保存し、使用しません。</translation>
    </message>
    <message>
        <source>Reload Logger: </source>
        <translation>ロガーを再読み込み: </translation>
    </message>
    <message>
        <source>Refused firmware file name: %1</source>
        <translation>拒否されたファームウェアファイル名：%1</translation>
    </message>
    <message>
        <source>The firmware list on the server names no valid file.</source>
        <translation>サーバーのファームウェア一覧に有効なファイルがありません。</translation>
    </message>
    <message>
        <source>Calibration coefficients could not be fetched from the server: %1</source>
        <translation>サーバーから校正係数を取得できませんでした：%1</translation>
    </message>
    <message>
        <source>Calibration Certificate update failed: %1</source>
        <translation>校正証明書の更新に失敗しました：%1</translation>
    </message>
    <message>
        <source>Calibration file not found on the server.</source>
        <translation>サーバーに校正ファイルが見つかりません。</translation>
    </message>
    <message>
        <source>Calibration file could not be fetched from the server: %1</source>
        <translation>サーバーから校正ファイルを取得できませんでした：%1</translation>
    </message>
    <message>
        <source>The firmware list could not be fetched from the server: %1</source>
        <translation>サーバーからファームウェア一覧を取得できませんでした：%1</translation>
    </message>
    <message>
        <source>Upgrade information not found on the server:</source>
        <translation>サーバーにアップグレード情報が見つかりません:</translation>
    </message>
    <message>
        <source>The calibration coefficients from the server do not fit this logger.</source>
        <translation>サーバーの校正係数はこのロガーに合いません。</translation>
    </message>
    <message>
        <source>New calibration coeficient have been downloaded and will be transfered into the uKeg during the next configuration.
</source>
        <translation>新しい校正係数をダウンロードしました。次回の設定時に uKeg へ転送されます。
</translation>
    </message>
    <message>
        <source>The new calibration date is: %1
</source>
        <translation>新しい校正日：%1
</translation>
    </message>
    <message>
        <source>The due calibration date is: %1</source>
        <translation>校正期限：%1</translation>
    </message>
    <message>
        <source>Calibration Certificate Description updated:</source>
        <translation>校正証明書の説明を更新しました:</translation>
    </message>
    <message>
        <source>Calibration Certificate Dates updated:</source>
        <translation>校正証明書の日付を更新しました:</translation>
    </message>
    <message>
        <source>The firmware file could not be written: %1</source>
        <translation>ファームウェアファイルを書き込めませんでした：%1</translation>
    </message>
    <message>
        <source>The firmware file could not be downloaded: %1</source>
        <translation>ファームウェアファイルをダウンロードできませんでした：%1</translation>
    </message>
    <message>
        <source>This new version is available: </source>
        <translation>新しいバージョンがあります: </translation>
    </message>
    <message>
        <source>Do you want this upgrade ?</source>
        <translation>アップグレードしますか？</translation>
    </message>
    <message>
        <source>This application is up to date: </source>
        <translation>このアプリケーションは最新です: </translation>
    </message>
    <message>
        <source>Files have successfully been saved:</source>
        <translation>ファイルを保存しました:</translation>
    </message>
    <message>
        <source>The data file %1 is damaged: its header is not that of this logger model. The logger was not downloaded.</source>
        <translation>データファイル %1 が破損しています：ヘッダーがこのロガーモデルのものではありません。ロガーはダウンロードされませんでした。</translation>
    </message>
    <message>
        <source>The data file %1 cannot be read. The logger was not downloaded.</source>
        <translation>データファイル %1 を読み込めません。ロガーはダウンロードされませんでした。</translation>
    </message>
    <message>
        <source>The logger was removed before its data file %1 was read. Nothing was downloaded.</source>
        <translation>データファイル %1 を読み込む前にロガーが取り外されました。何もダウンロードされていません。</translation>
    </message>
    <message>
        <source>The calibration file of %1 was not taken: another recording is current now.</source>
        <translation>%1 の校正ファイルは取り込まれませんでした。現在は別の記録が選択されています。</translation>
    </message>
    <message>
        <source>The export holds the recordings of the model of %1 only. Left out: %2</source>
        <translation>エクスポートには %1 と同じ機種の記録のみが含まれます。除外: %2</translation>
    </message>
    <message>
        <source>The data file %1 is shorter than its header, perhaps still being written: it will be read again. Nothing was downloaded yet.</source>
        <translation>データファイル %1 はヘッダーより短く、まだ書き込み中の可能性があります：もう一度読み込みます。まだ何もダウンロードされていません。</translation>
    </message>
    <message>
        <source>The multi-logger report holds the multi-sensor LCD recordings only. Left out: %1</source>
        <translation>マルチロガーレポートにはマルチセンサーLCDの記録のみが含まれます。除外: %1</translation>
    </message>
    <message>
        <source>The report holds the recording of %1 only. Left out: %2</source>
        <translation>レポートには %1 の記録のみが含まれます。除外: %2</translation>
    </message>
    <message>
        <source>A change of a record was cut by the end of the program: %1</source>
        <translation>記録の変更がプログラムの終了で中断されました：%1</translation>
    </message>
    <message>
        <source>The automatic save could not write these files of %1:</source>
        <translation>自動保存で %1 の次のファイルを書き込めませんでした：</translation>
    </message>
</context>
<context>
    <name>CMessage</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>テキストラベル</translation>
    </message>
</context>
<context>
    <name>CPass</name>
    <message>
        <source>No Password</source>
        <translation>パスワードなし</translation>
    </message>
    <message>
        <source>Set Password</source>
        <translation>パスワードを設定</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Enter new Password</source>
        <translation>新しいパスワードを入力</translation>
    </message>
    <message>
        <source>Enter new Password again</source>
        <translation>新しいパスワードを再入力</translation>
    </message>
    <message>
        <source>Maximum password length: 16 characters</source>
        <translation>パスワードは最大16文字</translation>
    </message>
</context>
<context>
    <name>CPassAsk</name>
    <message>
        <source>This logger / file is password protected.</source>
        <translation>このロガー / ファイルはパスワードで保護されています。</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Next attempt possible in %1 s.</source>
        <translation>%1 秒後に再試行できます。</translation>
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
        <translation>経過時間</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>概要:</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>ファイル作成日時:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>センサーシリアル:</translation>
    </message>
    <message>
        <source>Quality Report                 File Created at:</source>
        <translation>品質レポート                 ファイル作成日時:</translation>
    </message>
    <message>
        <source>Quelvo Virus Heat Treat Protocol    File Created:</source>
        <translation>Quelvo ウイルス熱処理プロトコル    ファイル作成:</translation>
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
        <translation>古いファイル %1 を削除できません。</translation>
    </message>
    <message>
        <source>No single-sensor LCD logger to write a template for.</source>
        <translation>テンプレートを書き込むシングルセンサー LCD ロガーがありません。</translation>
    </message>
    <message>
        <source>The logger&apos;s range %1 to %2 is damaged: no template written.</source>
        <translation>ロガーの範囲 %1～%2 が破損しています：テンプレートは書き込まれませんでした。</translation>
    </message>
    <message>
        <source>The PDF library cannot start a document.</source>
        <translation>PDF ライブラリがドキュメントを開始できません。</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>パラメーター設定なし</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>摂氏</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>華氏</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>装置名:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>デバイスタイプ:</translation>
    </message>
    <message>
        <source>Multi-use Smart Logger</source>
        <translation>マルチユース スマートロガー</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>シリアルナンバー:</translation>
    </message>
    <message>
        <source>Time Zone</source>
        <translation>タイムゾーン</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>ファームウェア:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>使用回数:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>使用残回数:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>ソフトウェア:</translation>
    </message>
    <message>
        <source>Conf. Trip Dur.:</source>
        <translation>設定記録期間:</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>温度単位:</translation>
    </message>
    <message>
        <source>Temp. Range:</source>
        <translation>温度範囲:</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 ～ %2</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>バッテリー:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>トータルレコード:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>サンプリングレート:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>遅延スタート:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>開始時間:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>停止時間:</translation>
    </message>
    <message>
        <source>Configured by:</source>
        <translation>設定者:</translation>
    </message>
    <message>
        <source>Configured on:</source>
        <translation>設定日時:</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>仕様及び設定</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>種別:</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>連続時間</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Out of Spec.</source>
        <translation>スペック外</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>設定なし</translation>
    </message>
    <message>
        <source>Alarm Status/Statistics</source>
        <translation>アラーム状態/統計</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>アラーム（時間超過/不足アラーム）</translation>
    </message>
    <message>
        <source>Summary / Statistics         File Created at:</source>
        <translation>概要 / 統計データ                            ファイル生成日時:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>最大温度:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>ステータス:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>最低温度:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>使用時間:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>平均温度:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>スペック内温度:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>平均運動温度:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>開始時間:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>アクティブブックマーク:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>停止時間:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>開始方法:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>使用メモリ:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>停止方法:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>校正日:</translation>
    </message>
    <message>
        <source>Calibration due:</source>
        <translation>校正期限:</translation>
    </message>
    <message>
        <source>This uKeg with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C (+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and a resolution of 0.01°C (°F) has been calibrated for temperature in Brelvana Recorders Calibration Chamber.</source>
        <translation>この uKeg は -40°C から -10°C で +/-0.5°C、-10°C から 80°C で +/-0.3°C（-40°F から 14°F で +/-0.9°F、14°F から 176°F で +/-0.6°F）の精度と 0.01°C (°F) の分解能を持ち、Brelvana Recorders の校正槽で温度校正されています。</translation>
    </message>
    <message>
        <source>This v7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>この v7Lcd は -40°C から +80°C で +/-0.3°C（-40°F から +176°F で +/-0.6°F）の精度と 0.01°C (°F) の分解能を持ちます。</translation>
    </message>
    <message>
        <source>This v7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quelvo.</source>
        <translation>この v7Lcd は -40°C から +80°C で +/-0.3°C（-40°F から +176°F で +/-0.6°F）の精度と 0.01°C (°F) の分解能を持ち、Quelvo の校正槽で校正されています。</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology. Device:</source>
        <translation>使用した基準器は米国国立標準技術研究所 (NIST) にトレーサブルです。デバイス:</translation>
    </message>
    <message>
        <source>The logger PDF template %1 cannot be written.</source>
        <translation>ロガー PDF テンプレート %1 を書き込めません。</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>照度 (Lux)</translation>
    </message>
    <message>
        <source>Humidity %R.H.</source>
        <translation>湿度 %R.H.</translation>
    </message>
    <message>
        <source>Cycle start:</source>
        <translation>サイクル開始:</translation>
    </message>
    <message>
        <source>Cycle end:</source>
        <translation>サイクル終了:</translation>
    </message>
    <message>
        <source>Duration cycle:</source>
        <translation>サイクル期間:</translation>
    </message>
    <message>
        <source># Loggers:</source>
        <translation>ロガー数:</translation>
    </message>
    <message>
        <source>[RGB1.0,0.0,0.0]Highest:</source>
        <translation>[RGB1.0,0.0,0.0]最高:</translation>
    </message>
    <message>
        <source>[RGB0.0,0.0,1.0]Lowest:</source>
        <translation>[RGB0.0,0.0,1.0]最低:</translation>
    </message>
    <message>
        <source>Hot &amp; Cold spots</source>
        <translation>高温・低温の箇所</translation>
    </message>
    <message>
        <source>High &amp; Low spots</source>
        <translation>高値・低値の箇所</translation>
    </message>
    <message>
        <source>This report was generated using the following raw dataset:</source>
        <translation>このレポートは次の生データセットから作成されました:</translation>
    </message>
    <message>
        <source>File Created by:</source>
        <translation>ファイル作成者:</translation>
    </message>
    <message>
        <source>This v7Lcd has an accuracy of ±0.2°C from -40°C to +80°C and a resolution of 0.01°C (°F).</source>
        <translation>この v7Lcd は -40°C から +80°C で ±0.2°C の精度と 0.01°C (°F) の分解能を持ちます。</translation>
    </message>
    <message>
        <source>This v7Lcd has an accuracy of ±0.3°C from -40°C to +130°C.</source>
        <translation>この v7Lcd は -40°C から +130°C で ±0.3°C の精度を持ちます。</translation>
    </message>
    <message>
        <source>This v7Lcd has an accuracy of ±0.3°C from -40°C to +80°C.</source>
        <translation>この v7Lcd は -40°C から +80°C で ±0.3°C の精度を持ちます。</translation>
    </message>
    <message>
        <source>This v7Lcd has an accuracy of ±2.0%RH from 0%RH to 90%RH.</source>
        <translation>この v7Lcd は 0%RH から 90%RH で ±2.0%RH の精度を持ちます。</translation>
    </message>
    <message>
        <source>The reference equipment used is traceable to National Institute of Standards and Technology.</source>
        <translation>使用した基準器は米国国立標準技術研究所 (NIST) にトレーサブルです。</translation>
    </message>
    <message>
        <source>Single use Int.Temp.</source>
        <translation>シングルユース 内部温度</translation>
    </message>
    <message>
        <source>Multi-use Temp/Hum</source>
        <translation>マルチユース 温度/湿度</translation>
    </message>
    <message>
        <source>Multi-use Ext.Temp.</source>
        <translation>マルチユース 外部温度</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp.</source>
        <translation>マルチユース 内部温度</translation>
    </message>
    <message>
        <source>Multi-use High Temp.</source>
        <translation>マルチユース 高温</translation>
    </message>
    <message>
        <source>Multi-use Int.Temp/Hum</source>
        <translation>マルチユース 内部温度/湿度</translation>
    </message>
    <message>
        <source>Multiple</source>
        <translation>無制限</translation>
    </message>
    <message>
        <source>This v7Lcd with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been tested in the environmental chamber of Quelvo.</source>
        <translation>この v7Lcd は -40°C から +80°C で +/-0.3°C（-40°F から +176°F で +/-0.6°F）の精度と 0.01°C (°F) の分解能を持ち、Quelvo の環境試験槽で試験されています。</translation>
    </message>
    <message>
        <source>This v7Lcd has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>この v7Lcd は -40°C から +80°C で +/-0.3°C（-40°F から +176°F で +/-0.6°F）の精度と 0.01°C (°F) の分解能を持ちます。</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>開始待ち</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>開始遅延中</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>記録中</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>開始タイマー</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>電池残量低下</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>満メモリ</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>#記録到達</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>停止タイマー</translation>
    </message>
    <message>
        <source>Time/Date (dd/mm/yy)</source>
        <translation>日時（YY/MM/DD)</translation>
    </message>
    <message>
        <source>#Readings</source>
        <translation>読取数</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>注記:</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>外部温度</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>周囲温度</translation>
    </message>
    <message>
        <source>DST</source>
        <translation>サマータイム</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>湿度</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>最大湿度:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>最小湿度:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>平均湿度:</translation>
    </message>
    <message>
        <source>This v7Lcd with an accuracy of +/-0.2°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quelvo.</source>
        <translation>この v7Lcd は -40°C から +80°C で +/-0.2°C（-40°F から +176°F で +/-0.6°F）の精度と 0.01°C (°F) の分解能を持ち、Quelvo の校正槽で校正されています。</translation>
    </message>
    <message>
        <source>Statement of accuracy: </source>
        <translation>精度の表明: </translation>
    </message>
    <message>
        <source>This v7Mu with a Typ. temperature accuracy +/-0.2°C from -40°C to +80°C (-40°F to +176°F), Response time (T63%) 2s and a resolution of 0.01°C (°F).</source>
        <translation>この v7Mu は -40°C から +80°C（-40°F から +176°F）で温度の標準精度 +/-0.2°C、応答時間 (T63%) 2 秒、分解能 0.01°C (°F) を持ちます。</translation>
    </message>
    <message>
        <source>This v7Mu has an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>この v7Mu は -40°C から +80°C で +/-0.3°C（-40°F から +176°F で +/-0.6°F）の精度と 0.01°C (°F) の分解能を持ちます。</translation>
    </message>
    <message>
        <source>This v7Lcd with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>この v7Lcd は 0 から 100%RH で相対湿度の標準精度 1.8 %RH、応答時間 (T63%) 4 秒、分解能 0.01 %RH を持ちます。</translation>
    </message>
    <message>
        <source>This v7Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F) has been calibrated in the calibration chamber of Quelvo.</source>
        <translation>この v7Mu は -40°C から +80°C で +/-0.3°C（-40°F から +176°F で +/-0.6°F）の精度と 0.01°C (°F) の分解能を持ち、Quelvo の校正槽で校正されています。</translation>
    </message>
    <message>
        <source>This v7HT with an accuracy of +/-0.2°C from -40°C to +125°C (-40°F to +257°F) and a resolution of 0.01°C (°F).</source>
        <translation>この v7HT は -40°C から +125°C（-40°F から +257°F）で +/-0.2°C の精度と 0.01°C (°F) の分解能を持ちます。</translation>
    </message>
    <message>
        <source>This v7MuH with a Typ. relative humidity accuracy of 1.8 %RH from 0 to 100%RH, Response time (T63%) 4s and a resolution of 0.01 %RH.</source>
        <translation>この v7MuH は 0 から 100%RH で相対湿度の標準精度 1.8 %RH、応答時間 (T63%) 4 秒、分解能 0.01 %RH を持ちます。</translation>
    </message>
    <message>
        <source>This v7Mu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to +176°F) and a resolution of 0.01°C (°F).</source>
        <translation>この v7Mu は -40°C から +80°C で +/-0.3°C（-40°F から +176°F で +/-0.6°F）の精度と 0.01°C (°F) の分解能を持ちます。</translation>
    </message>
    <message>
        <source>Internal:</source>
        <translation>内部:</translation>
    </message>
    <message>
        <source>External:</source>
        <translation>外部:</translation>
    </message>
</context>
<context>
    <name>CPlot</name>
    <message>
        <source>%1: %2</source>
        <comment>legend entry: recording, channel</comment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>No readings: %1</source>
        <translation>測定値なし：%1</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>外部温度</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>内部温度</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>内部湿度 (%RH)</translation>
    </message>
    <message>
        <source>Internal Light (Lux)</source>
        <translation>内部照度 (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>周囲温度</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>日付と時刻</translation>
    </message>
    <message>
        <source>External Temperature (°C)</source>
        <translation>外部温度 (°C)</translation>
    </message>
    <message>
        <source>Temperature (°C)</source>
        <translation>温度 (°C)</translation>
    </message>
    <message>
        <source>Humidity (%RH)</source>
        <translation>湿度 (%RH)</translation>
    </message>
    <message>
        <source>Light (Lux)</source>
        <translation>照度 (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature (°C)</source>
        <translation>周囲温度 (°C)</translation>
    </message>
</context>
<context>
    <name>CProduction</name>
    <message>
        <source>Wait for Barcode Serial #</source>
        <translation>バーコードのシリアル番号を待っています</translation>
    </message>
    <message>
        <source>Stop v7LcdSu...</source>
        <translation>v7LcdSu を停止中...</translation>
    </message>
    <message>
        <source>Stop v7LcdMu...</source>
        <translation>v7LcdMu を停止中...</translation>
    </message>
    <message>
        <source>Stop v7Mu...</source>
        <translation>v7Mu を停止中...</translation>
    </message>
    <message>
        <source>Save VTD</source>
        <translation>VTD を保存</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>TXT を保存</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>CSV を保存</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>ロガー PDF を保存</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF を保存</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>JPG を保存</translation>
    </message>
    <message>
        <source>Read Sensor</source>
        <translation>センサーを読み取り</translation>
    </message>
    <message>
        <source>Check Version</source>
        <translation>バージョンを確認</translation>
    </message>
    <message>
        <source>Check Version: ERROR</source>
        <translation>バージョン確認：エラー</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>ファームウェアをアップグレード</translation>
    </message>
    <message>
        <source>Get Calibration adjustent settings from Server</source>
        <translation>サーバーから校正調整値を取得</translation>
    </message>
    <message>
        <source>ERROR: Calibration file could not be fetched from the server: %1</source>
        <translation>エラー：サーバーから校正ファイルを取得できませんでした：%1</translation>
    </message>
    <message>
        <source>ERROR: Calibration file not found...</source>
        <translation>エラー：校正ファイルが見つかりません...</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>校正日を取得</translation>
    </message>
    <message>
        <source>Turn OFF Logger</source>
        <translation>ロガーの電源を切る</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>履歴を確認</translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C
This logger is not configured !!!</source>
        <translation>温度誤差 = %1°C
このロガーは設定されていません！</translation>
    </message>
    <message>
        <source>Temperature ERROR = %1°C</source>
        <translation>温度誤差 = %1°C</translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%
This logger is not configured !!!</source>
        <translation>湿度誤差 = %1%
このロガーは設定されていません！</translation>
    </message>
    <message>
        <source>Humidity ERROR = %1%</source>
        <translation>湿度誤差 = %1%</translation>
    </message>
    <message>
        <source>Logger&apos;s Date and Time=%1
is wrong: %2sec.</source>
        <translation>ロガーの日時 = %1
ずれ：%2 秒。</translation>
    </message>
    <message>
        <source>Logger Type Error. Template=%1</source>
        <translation>ロガータイプのエラー。テンプレート = %1</translation>
    </message>
    <message>
        <source>Load Template: </source>
        <translation>テンプレートを読み込む: </translation>
    </message>
    <message>
        <source>Configure Logger</source>
        <translation>ロガーを設定</translation>
    </message>
    <message>
        <source>Double Check...</source>
        <translation>ダブルチェック...</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>完了...</translation>
    </message>
    <message>
        <source>ERROR: Calibration file not taken...</source>
        <translation>エラー: 校正ファイルが取り込まれませんでした...</translation>
    </message>
    <message>
        <source>The production limit &quot;%1&quot; is not a number: set the limits again in the production tab.</source>
        <translation>生産の限界値「%1」は数値ではありません。「生産」タブで限界値を設定し直してください。</translation>
    </message>
    <message>
        <source>ERROR: The serial number %1 could not be stored, so it was not used: %2</source>
        <translation>エラー: シリアル番号 %1 を保存できなかったため、使用されませんでした: %2</translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Defaults Settings</source>
        <translation>デフォルト設定</translation>
    </message>
    <message>
        <source>Home Path</source>
        <translation>ホームフォルダー</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Create sub-folder by:</source>
        <translation>サブフォルダーの作成基準:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Date (yyyymmdd)</source>
        <translation>日付 (yyyymmdd)</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>装置名</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>シリアルナンバー</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Set file name after separator &apos;|&apos;</source>
        <translation>区切り文字 &apos;|&apos; の後をファイル名にする</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>タイムゾーン:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>言語:</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;Eastern Time - Ontario &amp;amp; Quebec - most locations&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;head/&gt;&lt;body&gt;&lt;p&gt;東部時間 - オンタリオ州とケベック州 - ほとんどの地域&lt;/p&gt;&lt;/body&gt;&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Current Time at specified location:</source>
        <translation>指定した地域の現在時刻:</translation>
    </message>
    <message>
        <source>Temperature Unit:</source>
        <translation>温度単位:</translation>
    </message>
    <message>
        <source>Excel CSV Separator:</source>
        <translation>Excel CSV 区切り文字:</translation>
    </message>
    <message>
        <source>Excel Decimal:</source>
        <translation>Excel 小数点:</translation>
    </message>
    <message>
        <source>MKT Activation Energy (kJ/mol):</source>
        <translation>平均運動温度の活性化エネルギー (kJ/mol):</translation>
    </message>
    <message>
        <source>Start Button Delay (sec.)</source>
        <translation>スタートボタンの遅延 (秒)</translation>
    </message>
    <message>
        <source>Sound Enable</source>
        <translation>サウンドを有効にする</translation>
    </message>
    <message>
        <source>Auto. Upgrade Disable</source>
        <translation>自動アップグレードを無効にする</translation>
    </message>
    <message>
        <source>On Logger Detection</source>
        <translation>ロガー検出時</translation>
    </message>
    <message>
        <source>Set Tab</source>
        <translation>タブを設定</translation>
    </message>
    <message>
        <source>Add date and time to file name.</source>
        <translation>ファイル名に日付と時刻を付ける。</translation>
    </message>
    <message>
        <source>Save VTD</source>
        <translation>VTD を保存</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>TXT を保存</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>CSV を保存</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF を保存</translation>
    </message>
    <message>
        <source>Open PDF</source>
        <translation>PDF を開く</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>JPG を保存</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>ロガー</translation>
    </message>
    <message>
        <source>Auto Reload</source>
        <translation>自動再読み込み</translation>
    </message>
    <message>
        <source>Beep Button</source>
        <translation>ボタンのビープ音</translation>
    </message>
    <message>
        <source>Beep Alarm</source>
        <translation>アラームのビープ音</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>グラフ</translation>
    </message>
    <message>
        <source>Color / Width / Themes</source>
        <translation>色 / 線幅 / テーマ</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Curve</source>
        <translation>曲線</translation>
    </message>
    <message>
        <source>Curve #2</source>
        <translation>曲線 #2</translation>
    </message>
    <message>
        <source>Very high alarm</source>
        <translation>EH アラーム</translation>
    </message>
    <message>
        <source>High alarm</source>
        <translation>H アラーム</translation>
    </message>
    <message>
        <source>Low alarm</source>
        <translation>L アラーム</translation>
    </message>
    <message>
        <source>Very low alarm</source>
        <translation>EL アラーム</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>グリッド</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <source>Zoom fit to screen</source>
        <translation>画面に合わせる</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>タイトルを表示</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>統計を表示</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>統計表を表示</translation>
    </message>
    <message>
        <source>Show legends</source>
        <translation>凡例を表示</translation>
    </message>
    <message>
        <source>Serial Number (multi-link)</source>
        <translation>シリアルナンバー（マルチリンク）</translation>
    </message>
    <message>
        <source>Style Lines</source>
        <translation>線スタイル</translation>
    </message>
    <message>
        <source>Style Filled</source>
        <translation>塗りつぶしスタイル</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>データ</translation>
    </message>
    <message>
        <source>Data Options:</source>
        <translation>データオプション:</translation>
    </message>
    <message>
        <source>Add Specifications</source>
        <translation>仕様を追加</translation>
    </message>
    <message>
        <source>Add Alarms</source>
        <translation>アラームを追加</translation>
    </message>
    <message>
        <source>Add Statistics</source>
        <translation>統計を追加</translation>
    </message>
    <message>
        <source>Add Data</source>
        <translation>データを追加</translation>
    </message>
    <message>
        <source>Colors Off</source>
        <translation>色なし</translation>
    </message>
    <message>
        <source>Colored text</source>
        <translation>色付き文字</translation>
    </message>
    <message>
        <source>Colored background</source>
        <translation>色付き背景</translation>
    </message>
    <message>
        <source>Multi-link sync. on date and time</source>
        <translation>マルチリンクを日時で同期</translation>
    </message>
    <message>
        <source>Multi-link sync. from first record</source>
        <translation>マルチリンクを最初のレコードから同期</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Color / Width</source>
        <translation>PDF 色 / 線幅</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>PDF X &amp;&amp; Y ranges</source>
        <translation>PDF X &amp;&amp; Y 範囲</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>内部温度</translation>
    </message>
    <message>
        <source>Manual Range</source>
        <translation>手動範囲</translation>
    </message>
    <message>
        <source>Get Range from Graph</source>
        <translation>グラフから範囲を取得</translation>
    </message>
    <message>
        <source>X Start</source>
        <translation>X 開始</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>X End</source>
        <translation>X 終了</translation>
    </message>
    <message>
        <source>Y Max (°C)</source>
        <translation>Y 最大 (°C)</translation>
    </message>
    <message>
        <source>Y Min (°C)</source>
        <translation>Y 最小 (°C)</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>湿度</translation>
    </message>
    <message>
        <source>Y Max (%R.H.)</source>
        <translation>Y 最大 (%R.H.)</translation>
    </message>
    <message>
        <source>Y Min (%R.H.)</source>
        <translation>Y 最小 (%R.H.)</translation>
    </message>
    <message>
        <source>PDF Options.</source>
        <translation>PDF オプション。</translation>
    </message>
    <message>
        <source>Add data into the PDF generated by this application</source>
        <translation>このアプリケーションで作成する PDF にデータを含める</translation>
    </message>
    <message>
        <source>Open PDF when created</source>
        <translation>作成後に PDF を開く</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Raw Data Mode</source>
        <translation>生データモード</translation>
    </message>
    <message>
        <source>Int. T=Adjusted / Ext. T=Brute</source>
        <translation>内部温度=調整済み / 外部温度=生データ</translation>
    </message>
    <message>
        <source>Force LCD ON</source>
        <translation>LCD を常に点灯</translation>
    </message>
    <message>
        <source>Calibration As Found (save calibration file in dAV Path)</source>
        <translation>調整前の校正（校正ファイルを dAV パスに保存）</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>ユーザー / 管理者</translation>
    </message>
    <message>
        <source>User / Admin settings path</source>
        <translation>ユーザー / 管理者設定のパス</translation>
    </message>
    <message>
        <source>Local machine</source>
        <translation>ローカルマシン</translation>
    </message>
    <message>
        <source>Remote path</source>
        <translation>リモートパス</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>パス:</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>管理者</translation>
    </message>
    <message>
        <source>CalCert Server address</source>
        <translation>CalCert サーバーアドレス</translation>
    </message>
    <message>
        <source>CalCert FTP user name</source>
        <translation>CalCert FTP ユーザー名</translation>
    </message>
    <message>
        <source>CalCert FTP password</source>
        <translation>CalCert FTP パスワード</translation>
    </message>
    <message>
        <source>Profiles</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>Profiles Edit</source>
        <translation>プロファイルの編集</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Template file:</source>
        <translation>テンプレートファイル:</translation>
    </message>
    <message>
        <source>Export All</source>
        <translation>すべてエクスポート</translation>
    </message>
    <message>
        <source>Import All</source>
        <translation>すべてインポート</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>生産</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>サマータイム</translation>
    </message>
    <message>
        <source>Current Time at specified location: </source>
        <translation>指定した地域の現在時刻: </translation>
    </message>
    <message>
        <source>Location:</source>
        <translation>地域:</translation>
    </message>
    <message>
        <source>Daylight time</source>
        <translation>サマータイム</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>外部温度</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 ホームフォルダー</translation>
    </message>
    <message>
        <source>Please, restart the application.</source>
        <translation>アプリケーションを再起動してください。</translation>
    </message>
    <message>
        <source>%1 Calibration Path</source>
        <translation>%1 校正パス</translation>
    </message>
    <message>
        <source>%1 User / Admin Path</source>
        <translation>%1 ユーザー / 管理者パス</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 テンプレートファイルを開く</translation>
    </message>
    <message>
        <source>Save Profiles</source>
        <translation>プロファイルを保存</translation>
    </message>
    <message>
        <source>The profiles could not be saved to %1: %2</source>
        <translation>プロファイルを %1 に保存できませんでした：%2</translation>
    </message>
    <message>
        <source>Open Profiles</source>
        <translation>プロファイルを開く</translation>
    </message>
    <message>
        <source>White</source>
        <translation>ホワイト</translation>
    </message>
    <message>
        <source>Grey</source>
        <translation>グレー</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>摂氏</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>華氏</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>country of a time zone that belongs to no country</comment>
        <translation>デフォルト</translation>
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
        <translation>内部温度</translation>
    </message>
    <message>
        <source>External T.</source>
        <translation>外部温度</translation>
    </message>
    <message>
        <source>Ambient T.</source>
        <translation>周囲温度</translation>
    </message>
    <message>
        <source>Internal R.H.%</source>
        <translation>内部湿度 %</translation>
    </message>
    <message>
        <source>Internal Lux</source>
        <translation>内部照度</translation>
    </message>
    <message>
        <source>Elapsed</source>
        <translation>経過時間</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時間</translation>
    </message>
    <message>
        <source>Extra High Alarm:</source>
        <translation>EH アラーム:</translation>
    </message>
    <message>
        <source>Extra High Consecutive delay before alarm:</source>
        <translation>EH アラームまでの連続遅延:</translation>
    </message>
    <message>
        <source>Extra High Total delay before alarm:</source>
        <translation>EH アラームまでの合計遅延:</translation>
    </message>
    <message>
        <source>Extra High Out of Specification:</source>
        <translation>EH スペック外:</translation>
    </message>
    <message>
        <source>High Alarm:</source>
        <translation>H アラーム:</translation>
    </message>
    <message>
        <source>High Consecutive delay before alarm:</source>
        <translation>H アラームまでの連続遅延:</translation>
    </message>
    <message>
        <source>High Total delay before alarm:</source>
        <translation>H アラームまでの合計遅延:</translation>
    </message>
    <message>
        <source>High Out of Specification:</source>
        <translation>H スペック外:</translation>
    </message>
    <message>
        <source>Low Alarm:</source>
        <translation>L アラーム:</translation>
    </message>
    <message>
        <source>Low Consecutive delay before alarm:</source>
        <translation>L アラームまでの連続遅延:</translation>
    </message>
    <message>
        <source>Low Total delay before alarm:</source>
        <translation>L アラームまでの合計遅延:</translation>
    </message>
    <message>
        <source>Low Out of Specification:</source>
        <translation>L スペック外:</translation>
    </message>
    <message>
        <source>Extra Low Alarm:</source>
        <translation>EL アラーム:</translation>
    </message>
    <message>
        <source>Extra Low Consecutive delay before alarm:</source>
        <translation>EL アラームまでの連続遅延:</translation>
    </message>
    <message>
        <source>Extra Low Total delay before alarm:</source>
        <translation>EL アラームまでの合計遅延:</translation>
    </message>
    <message>
        <source>Extra Low Out of Specification:</source>
        <translation>EL スペック外:</translation>
    </message>
    <message>
        <source>Alarms (Time above / below Alarms)</source>
        <translation>アラーム（時間超過/不足アラーム）</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>データ</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>サマータイム</translation>
    </message>
    <message>
        <source>Parameter not set</source>
        <translation>パラメーター設定なし</translation>
    </message>
    <message>
        <source>Device Name:</source>
        <translation>装置名:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>シリアルナンバー:</translation>
    </message>
    <message>
        <source>Time Zone:</source>
        <translation>タイムゾーン:</translation>
    </message>
    <message>
        <source>Firmware Version:</source>
        <translation>ファームウェアバージョン:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>説明:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>使用回数:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>使用残回数:</translation>
    </message>
    <message>
        <source>Multiple:</source>
        <translation>無制限:</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <translation>華氏</translation>
    </message>
    <message>
        <source>Celsius</source>
        <translation>摂氏</translation>
    </message>
    <message>
        <source>Temp. Unit:</source>
        <translation>温度単位:</translation>
    </message>
    <message>
        <source>Hum. Unit:</source>
        <translation>湿度単位:</translation>
    </message>
    <message>
        <source>Lux Unit:</source>
        <translation>照度単位:</translation>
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
        <translation>温度範囲:</translation>
    </message>
    <message>
        <source>Hum. Range:</source>
        <translation>湿度範囲:</translation>
    </message>
    <message>
        <source>Light Range:</source>
        <translation>照度範囲:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>バッテリー:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>トータルレコード:</translation>
    </message>
    <message>
        <source>Sampling Rate:</source>
        <translation>サンプリングレート:</translation>
    </message>
    <message>
        <source>Start Delay:</source>
        <translation>遅延スタート:</translation>
    </message>
    <message>
        <source>Start Time:</source>
        <translation>開始時間:</translation>
    </message>
    <message>
        <source>Stop Time:</source>
        <translation>停止時間:</translation>
    </message>
    <message>
        <source>Recording Duration:</source>
        <translation>記録時間:</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>校正期限:</translation>
    </message>
    <message>
        <source>Adjusted Calibration:</source>
        <translation>調整済みの校正:</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Specification &amp; Configuration</source>
        <translation>仕様及び設定</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <source>Start timer</source>
        <translation>開始タイマー</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Low batt.</source>
        <translation>バッテリー低下</translation>
    </message>
    <message>
        <source>Memory full</source>
        <translation>満メモリ</translation>
    </message>
    <message>
        <source>#Records reached</source>
        <translation>#記録到達</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Stop  timer</source>
        <translation>停止タイマー</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>開始待ち</translation>
    </message>
    <message>
        <source>In start delay</source>
        <translation>遅延スタート中</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>記録中</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>最大温度:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>最低温度:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>平均温度:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>平均運動温度:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>アクティブブックマーク:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>開始方法:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>停止方法:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>ステータス:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>使用時間:</translation>
    </message>
    <message>
        <source>Time within Specifications:</source>
        <translation>スペック内時間:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>開始時間:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>停止時間:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>使用メモリ:</translation>
    </message>
    <message>
        <source>Downloaded at:</source>
        <translation>ダウンロード日時:</translation>
    </message>
    <message>
        <source>F0:</source>
        <translation>F0:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>センサーシリアル:</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>校正日:</translation>
    </message>
    <message>
        <source>Odometer:</source>
        <translation>積算カウンター:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>概要 / 統計データ</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>設定なし</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 ～ %2</translation>
    </message>
</context>
<context>
    <name>CTemplateButton</name>
    <message>
        <source>Template #</source>
        <translation>テンプレート #</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>テキスト:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>画像:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>テンプレート:</translation>
    </message>
    <message>
        <source>Template #%1</source>
        <translation>テンプレート #%1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 ファイルを開く</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 テンプレートファイルを開く</translation>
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
        <translation>ユーザーファイルを読み取れません。</translation>
    </message>
    <message>
        <source>%1 - User: %2
</source>
        <translation>%1 - ユーザー：%2
</translation>
    </message>
    <message>
        <source>You were logged out: your account was removed.</source>
        <translation>ログアウトされました：アカウントが削除されました。</translation>
    </message>
    <message>
        <source>You were logged out: your account was made inactive.</source>
        <translation>ログアウトされました：アカウントが無効にされました。</translation>
    </message>
    <message>
        <source>You were logged out: your account has expired.</source>
        <translation>ログアウトされました：アカウントの有効期限が切れました。</translation>
    </message>
    <message>
        <source>%1 holds files that no backup writes: %2. Nothing was restored.</source>
        <translation>%1 にはバックアップが書き込まないファイルがあります: %2。何も復元されていません。</translation>
    </message>
    <message>
        <source>%1 holds no check file &quot;check.txt&quot;: it is no backup. Nothing was restored.</source>
        <translation>%1 にはチェックファイル &quot;check.txt&quot; がありません。バックアップではありません。何も復元されていません。</translation>
    </message>
    <message>
        <source>The files of %1 hold more than a user folder can: nothing was restored.</source>
        <translation>%1 のファイルはユーザーフォルダーが保持できる量を超えています。何も復元されていません。</translation>
    </message>
    <message>
        <source>The files of %1 do not match its check file &quot;check.txt&quot;: the backup is damaged or was changed. Nothing was restored.</source>
        <translation>%1 のファイルがチェックファイル &quot;check.txt&quot; と一致しません。バックアップが破損しているか変更されています。何も復元されていません。</translation>
    </message>
    <message>
        <source>%1 is in use by another window and was not replaced: nothing was restored.</source>
        <translation>%1 は別のウィンドウで使用中のため置き換えられませんでした。何も復元されていません。</translation>
    </message>
    <message>
        <source>Failed logins cannot be counted in %1: they are counted in %2 on this computer.</source>
        <translation>失敗したログインを %1 で数えられません。このコンピューターの %2 で数えます。</translation>
    </message>
    <message>
        <source>Failed attempts are being counted by another window, program or account (%1): this attempt was not checked. Try again in a moment.</source>
        <translation>別のウィンドウ、プログラム、またはアカウントが失敗した試行を数えています（%1）。この試行は確認されていません。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>This attempt was not checked: %1</source>
        <translation>この試行は確認されていません：%1</translation>
    </message>
    <message>
        <source>The user folder %1 was moved or replaced while it was restored: nothing was restored.</source>
        <translation>復元中にユーザーフォルダー %1 が移動または置き換えられました。何も復元されませんでした。</translation>
    </message>
    <message>
        <source>The user folder %1 cannot be opened (%2): nothing was restored.</source>
        <translation>ユーザーフォルダー %1 を開けません (%2)。何も復元されませんでした。</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2): nothing was restored.</source>
        <translation>%1 を読み込めません (%2)。何も復元されませんでした。</translation>
    </message>
    <message>
        <source>%1 changed while it was restored: nothing was restored.</source>
        <translation>%1 は復元中に変更されました：何も復元されませんでした。</translation>
    </message>
    <message>
        <source>administrator</source>
        <translation>管理者</translation>
    </message>
    <message>
        <source>viewer</source>
        <translation>閲覧</translation>
    </message>
    <message>
        <source>download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>configure</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>no rights</source>
        <translation>権限なし</translation>
    </message>
    <message>
        <source>removed</source>
        <translation>削除済み</translation>
    </message>
    <message>
        <source>active</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>inactive</source>
        <translation>無効</translation>
    </message>
    <message>
        <source>account added: %1 (%2)</source>
        <translation>アカウント追加：%1（%2）</translation>
    </message>
    <message>
        <source>account removed: %1</source>
        <translation>アカウント削除：%1</translation>
    </message>
    <message>
        <source>rights %1 -&gt; %2</source>
        <translation>権限 %1 -&gt; %2</translation>
    </message>
    <message>
        <source>password replaced</source>
        <translation>パスワード置換</translation>
    </message>
    <message>
        <source>previous password replaced</source>
        <translation>前のパスワード置換</translation>
    </message>
    <message>
        <source>account changed: %1 (%2)</source>
        <translation>アカウント変更：%1（%2）</translation>
    </message>
    <message>
        <source>no account changed</source>
        <translation>変更されたアカウントなし</translation>
    </message>
    <message>
        <source>%1 more up to &quot;%2&quot;</source>
        <translation>ほか %1 件（「%2」まで）</translation>
    </message>
    <message>
        <source>%1 holds no active administrator who could log in: nothing was restored.</source>
        <translation>%1 にはログインできる有効な管理者がいません：何も復元されませんでした。</translation>
    </message>
    <message>
        <source>Day restored from the backup folder %1: the entries after this one are its copy there</source>
        <translation>バックアップフォルダー %1 から復元された日：この項目以降はそこにあるコピーです</translation>
    </message>
    <message>
        <source>Entries restored from the backup folder %1: the entries after this one are from its copy there</source>
        <translation>バックアップフォルダー %1 から復元された項目：この項目以降はそこにあるコピーからのものです</translation>
    </message>
    <message>
        <source>%1 extended from its copy (%2 bytes, SHA-256 %3) by %4 entries, after an entry that says they were restored: %5</source>
        <translation>%1 をコピーから拡張（%2 バイト、SHA-256 %3）、%4 項目を追加、その前に復元されたことを示す項目：%5</translation>
    </message>
    <message>
        <source>Restore from %1 begins (part %2 of %3): %4</source>
        <translation>%1 からの復元を開始（%3 部中 %2 部目）：%4</translation>
    </message>
    <message>
        <source>Restore from %1 (part %2 of %3): %4</source>
        <translation>%1 からの復元（%3 部中 %2 部目）：%4</translation>
    </message>
    <message>
        <source>Restore from %1: the program ended after its files were put in place, before this was written: they stayed in place, as its entry of intent names them</source>
        <translation>%1 からの復元：ファイルの配置後、この項目の書き込み前にプログラムが終了しました：ファイルは意図の項目が示すとおり配置されたままです</translation>
    </message>
    <message>
        <source>the users file it replaces could not be read</source>
        <translation>置き換えるユーザーファイルを読み取れませんでした</translation>
    </message>
    <message>
        <source>%1 created: %2 bytes, %3 accounts, SHA-256 %4; %5</source>
        <translation>%1 を作成：%2 バイト、%3 アカウント、SHA-256 %4；%5</translation>
    </message>
    <message>
        <source>%1 replaced: %2 bytes, %3 accounts, SHA-256 %4; %5</source>
        <translation>%1 を置換：%2 バイト、%3 アカウント、SHA-256 %4；%5</translation>
    </message>
    <message>
        <source>%1 kept as it is: it holds more than its copy (%2 bytes more)</source>
        <translation>%1 はそのまま保持：コピーより多くの内容を含みます（%2 バイト多い）</translation>
    </message>
    <message>
        <source>%1 kept as it is: it differs from its copy from byte %2 on (it holds %3 bytes, its copy %4)</source>
        <translation>%1 はそのまま保持：バイト %2 以降がコピーと異なります（%3 バイト、コピーは %4）</translation>
    </message>
    <message>
        <source>%1 would add to %2, which does not end with a whole entry: nothing was restored.</source>
        <translation>%1 は %2 に追加されますが、%2 は完全な項目で終わっていません：何も復元されませんでした。</translation>
    </message>
    <message>
        <source>%1 holds what no entry of the program holds, %2: nothing was restored.</source>
        <translation>%1 にはプログラムの項目に含まれない内容があります、%2：何も復元されませんでした。</translation>
    </message>
    <message>
        <source>%1 created from its copy (%2 bytes, %3 entries, SHA-256 %4), after a first entry that says it was restored: %5</source>
        <translation>%1 をコピーから作成（%2 バイト、%3 項目、SHA-256 %4）、復元されたことを示す最初の項目の後に：%5</translation>
    </message>
    <message>
        <source>%1 replaced by its copy of the same bytes (%2 bytes, SHA-256 %3)</source>
        <translation>%1 を同じバイトのコピーで置換（%2 バイト、SHA-256 %3）</translation>
    </message>
    <message>
        <source>Restore from %1 begins: %2</source>
        <translation>%1 からの復元を開始：%2</translation>
    </message>
    <message>
        <source>The restore from %1 would change more than one entry of the audit trail can name: restore it in parts. Nothing was restored.</source>
        <translation>%1 からの復元は監査証跡の 1 項目で記録できる以上を変更します：分けて復元してください。何も復元されませんでした。</translation>
    </message>
    <message>
        <source>The restore&apos;s entry in the audit trail could not be kept on disk: nothing was restored.</source>
        <translation>監査証跡への復元の項目をディスクに保持できませんでした：何も復元されませんでした。</translation>
    </message>
    <message>
        <source>Restore from %1 failed: %2</source>
        <translation>%1 からの復元に失敗：%2</translation>
    </message>
    <message>
        <source>Restore cut off by the end of the program: what it had put in place was put back (a day that took entries since keeps them)</source>
        <translation>プログラムの終了により復元が中断：配置したものは元に戻されました（その後に項目が追加された日はそれを保持します）</translation>
    </message>
    <message>
        <source>Restore from %1: %2</source>
        <translation>%1 からの復元：%2</translation>
    </message>
    <message>
        <source>nothing was restored</source>
        <translation>何も復元されませんでした</translation>
    </message>
    <message>
        <source>Restore from %1 refused: %2</source>
        <translation>%1 からの復元を拒否：%2</translation>
    </message>
    <message>
        <source>%1 audit entries could not be kept between %2 and %3</source>
        <translation>%2 から %3 までの間に %1 件の監査証跡エントリを保持できませんでした</translation>
    </message>
    <message>
        <source>it ends before its last record</source>
        <translation>最後のレコードの前で終わっています</translation>
    </message>
    <message>
        <source>%1 bytes follow its last record</source>
        <translation>最後のレコードの後に %1 バイトが続いています</translation>
    </message>
    <message>
        <source>the user name %1 is held by two accounts</source>
        <translation>ユーザー名 %1 が二つのアカウントにあります</translation>
    </message>
    <message>
        <source>the name %1 of the user %2 holds a character that does not show (%3)</source>
        <translation>ユーザー %2 の名前 %1 に表示されない文字 (%3) が含まれています</translation>
    </message>
    <message>
        <source>the name %1 of the user %2 reads as the name %3 of the user %4</source>
        <translation>ユーザー %2 の名前 %1 はユーザー %4 の名前 %3 と同じに読めます</translation>
    </message>
    <message>
        <source>the name %1 of the user %2 was given to the user %3 before</source>
        <translation>ユーザー %2 の名前 %1 は以前ユーザー %3 に与えられていました</translation>
    </message>
    <message>
        <source>no active user has the administrator&apos;s right</source>
        <translation>有効なユーザーに管理者権限を持つ者がいません</translation>
    </message>
    <message>
        <source>It is refused: %1.</source>
        <translation>拒否されました: %1。</translation>
    </message>
    <message>
        <source>%1 is refused as a users file, %2: nothing was restored.</source>
        <translation>%1 はユーザーファイルとして拒否されました。%2: 何も復元されていません。</translation>
    </message>
    <message>
        <source>%1 is named like a restore&apos;s folder of the program, but nothing in it shows the program made it: it was left as it is, with all it holds</source>
        <translation>%1 はプログラムの復元フォルダーの名前を持っていますが、プログラムが作成したことを示すものが中にありません。中身もすべてそのまま残されました</translation>
    </message>
    <message>
        <source>(part %1 of %2) </source>
        <translation>（%2 部中 %1 部目）</translation>
    </message>
    <message>
        <source>record %1 (no user name)</source>
        <translation>レコード %1（ユーザー名なし）</translation>
    </message>
    <message>
        <source>the user %1</source>
        <translation>ユーザー %1</translation>
    </message>
    <message>
        <source>the account expiry of %1 has the time zone kind byte 0x%2, which this program does not write</source>
        <translation>%1 のアカウント有効期限の時刻指定バイトが 0x%2 です。このプログラムはこの値を書き込みません</translation>
    </message>
    <message>
        <source>the account expiry of %1 holds no date and time this program writes (bytes %2)</source>
        <translation>%1 のアカウント有効期限に、このプログラムが書き込む形式の日付と時刻がありません（バイト %2）</translation>
    </message>
    <message>
        <source>a password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>an employee number</source>
        <translation>社員番号</translation>
    </message>
    <message>
        <source>rights</source>
        <translation>権限</translation>
    </message>
    <message>
        <source>an active account</source>
        <translation>有効なアカウント</translation>
    </message>
    <message>
        <source>%1 bears the name of a record not named yet, which this program never writes</source>
        <translation>%1 はまだ名前のないレコードの名前を持っています。このプログラムはこの名前を書き込みません</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>ほか %1 件</translation>
    </message>
    <message>
        <source>record %1 of the file has no user name yet holds %2</source>
        <translation>ファイルのレコード %1 にはユーザー名がありませんが、%2 が含まれています</translation>
    </message>
    <message>
        <source>it holds records of accounts, not names given up alone</source>
        <translation>名前の履歴だけでなく、アカウントのレコードが含まれています</translation>
    </message>
    <message>
        <source>The history of names %1 cannot be written: %2</source>
        <translation>名前の履歴 %1 を書き込めません: %2</translation>
    </message>
    <message>
        <source>it is refused</source>
        <translation>拒否されました</translation>
    </message>
    <message>
        <source>%1 is refused as a history of names, %2: nothing was restored.</source>
        <translation>%1 は名前の履歴として拒否されます。%2: 何も復元されませんでした。</translation>
    </message>
    <message>
        <source>%1 holds a history of names without its users file: it is no backup. Nothing was restored.</source>
        <translation>%1 にはユーザーファイルのない名前の履歴があります: バックアップではありません。何も復元されませんでした。</translation>
    </message>
    <message>
        <source>%1 keeps %2 given-up names of the user folder beside those of its copy</source>
        <translation>%1 はコピーの名前に加えて、ユーザーフォルダーの手放された名前 %2 件を保持します</translation>
    </message>
    <message>
        <source>%1 written with the users file: %2 given-up names</source>
        <translation>%1 をユーザーファイルとともに書き込みました: 手放された名前 %2 件</translation>
    </message>
    <message>
        <source>%1 holds accounts that break the rules of this version, said to the administrator at each login: %2</source>
        <translation>%1 にはこのバージョンの規則に反するアカウントがあり、管理者のログインのたびに伝えられます: %2</translation>
    </message>
    <message>
        <source>%1 more</source>
        <translation>ほか %1 件</translation>
    </message>
    <message>
        <source>An administrator can change that on the User / Admin tab.</source>
        <translation>管理者は「ユーザー / 管理」タブでこれを変更できます。</translation>
    </message>
    <message>
        <source>No administrator can log in with the users file now: end the program; its next start says how to put a backup&apos;s users file in place.</source>
        <translation>現在、このユーザーファイルでログインできる管理者はいません。プログラムを終了してください。次回の起動時に、バックアップのユーザーファイルを戻す方法が表示されます。</translation>
    </message>
    <message>
        <source>The account %1 expired at %2.</source>
        <translation>アカウント %1 は %2 に期限切れになりました。</translation>
    </message>
    <message>
        <source>The account %1 is inactive.</source>
        <translation>アカウント %1 は無効です。</translation>
    </message>
    <message>
        <source>account expiry %1 -&gt; %2</source>
        <translation>アカウント期限 %1 -&gt; %2</translation>
    </message>
    <message>
        <source>employee number %1 -&gt; %2</source>
        <translation>社員番号 %1 -&gt; %2</translation>
    </message>
    <message>
        <source>first name %1 -&gt; %2</source>
        <translation>名 %1 -&gt; %2</translation>
    </message>
    <message>
        <source>its names kept given up: %1</source>
        <translation>その名前は放棄済みとして保持: %1</translation>
    </message>
    <message>
        <source>last name %1 -&gt; %2</source>
        <translation>姓 %1 -&gt; %2</translation>
    </message>
    <message>
        <source>no active administrator would be left</source>
        <translation>有効な管理者が一人もいなくなります</translation>
    </message>
    <message>
        <source>no administrator can log in with it (%1)</source>
        <translation>これでログインできる管理者がいません（%1）</translation>
    </message>
    <message>
        <source>no administrator could log in after %1, while the user %2 can until %3</source>
        <translation>%1 以降ログインできる管理者がいなくなりますが、ユーザー %2 は %3 までログインできます</translation>
    </message>
    <message>
        <source>password renewal %1 -&gt; %2</source>
        <translation>パスワード更新 %1 -&gt; %2</translation>
    </message>
    <message>
        <source>the administrator %1 expired at %2</source>
        <translation>管理者 %1 は %2 に期限切れ</translation>
    </message>
    <message>
        <source>the administrator %1 has no account expiry</source>
        <translation>管理者 %1 にはアカウント期限がありません</translation>
    </message>
    <message>
        <source>the administrator %1 has no password the login can check</source>
        <translation>管理者 %1 にはログインで確認できるパスワードがありません</translation>
    </message>
    <message>
        <source>the administrator %1 is inactive</source>
        <translation>管理者 %1 は無効です</translation>
    </message>
    <message>
        <source>the users file would hold %1 records, more than the %2 it can hold</source>
        <translation>ユーザーファイルのレコードが %1 件になり、保持できる %2 件を超えます</translation>
    </message>
    <message>
        <source>unlocked by %1 -&gt; %2</source>
        <translation>ロック解除 %1 -&gt; %2</translation>
    </message>
    <message>
        <source>There is no users file %1, and it cannot be made there: nobody can log in until it can.</source>
        <translation>ユーザーファイル %1 がなく、そこに作成することもできません。作成できるまで誰もログインできません。</translation>
    </message>
</context>
<context>
    <name>CUserAdminNewPass</name>
    <message>
        <source>User Admin New Password.
Enter old password and two times the new one.</source>
        <translation>ユーザー管理の新しいパスワード。
古いパスワードと新しいパスワードを2回入力してください。</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>ユーザー名:</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>古いパスワード:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>新しいパスワード:</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>パスワードは6文字以上で、数字1文字以上と大文字1文字以上を含めてください。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The new password needs at least 6 characters, a digit and a capital letter.</source>
        <translation>新しいパスワードには 6 文字以上で、数字と大文字をそれぞれ 1 つ以上含めてください。</translation>
    </message>
    <message>
        <source>The old password is wrong.</source>
        <translation>古いパスワードが正しくありません。</translation>
    </message>
    <message>
        <source>User Admin New Password.
There is no old password yet: type the new one two times.</source>
        <translation>ユーザー管理の新しいパスワード。
古いパスワードはまだありません。新しいパスワードを2回入力してください。</translation>
    </message>
</context>
<context>
    <name>CUserAdminPass</name>
    <message>
        <source>User Admin Login</source>
        <translation>ユーザー管理ログイン</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>ユーザー名:</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>パスワード:</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Next attempt possible in %1 s.</source>
        <translation>%1 秒後に再試行できます。</translation>
    </message>
    <message>
        <source>Your attempt is checked then.</source>
        <translation>その時点で入力内容を確認します。</translation>
    </message>
</context>
<context>
    <name>CkPod</name>
    <message>
        <source>New kPod file...</source>
        <translation>新しい kPod ファイル...</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>使用メモリ:</translation>
    </message>
    <message>
        <source>No logger data file to upgrade.</source>
        <translation>アップグレードするロガーデータファイルがありません。</translation>
    </message>
    <message>
        <source>The connected logger is not a box logger.</source>
        <translation>接続されたロガーはボックスロガーではありません。</translation>
    </message>
    <message>
        <source>The logger has no command file %1.</source>
        <translation>ロガーにコマンドファイル %1 がありません。</translation>
    </message>
    <message>
        <source>Cannot send the firmware update command to the logger.</source>
        <translation>ロガーにファームウェア更新コマンドを送信できません。</translation>
    </message>
    <message>
        <source>Writing the firmware to the logger failed: %1</source>
        <translation>ロガーへのファームウェア書き込みに失敗しました：%1</translation>
    </message>
    <message>
        <source>Cannot send the firmware install commands to the logger.</source>
        <translation>ロガーにファームウェアのインストールコマンドを送信できません。</translation>
    </message>
</context>
<context>
    <name>Cv7Lcd</name>
    <message>
        <source>New file...</source>
        <translation>新しいファイル...</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>内部温度</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>使用メモリ:</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>使用できる回数が残っていません。</translation>
    </message>
    <message>
        <source>%1 holds no firmware image for hardware version %2.</source>
        <translation>%1 にハードウェアバージョン %2 用のファームウェアイメージがありません。</translation>
    </message>
    <message>
        <source>No logger data file to upgrade.</source>
        <translation>アップグレードするロガーデータファイルがありません。</translation>
    </message>
    <message>
        <source>The connected logger is not a single-sensor LCD logger.</source>
        <translation>接続されたロガーはシングルセンサー LCD ロガーではありません。</translation>
    </message>
    <message>
        <source>Firmware for hardware version %1 does not fit this logger (hardware version %2).</source>
        <translation>ハードウェアバージョン %1 用のファームウェアはこのロガー（ハードウェアバージョン %2）に合いません。</translation>
    </message>
    <message>
        <source>The logger data file %1 has no firmware file beside it.</source>
        <translation>ロガーデータファイル %1 のそばにファームウェアファイルがありません。</translation>
    </message>
    <message>
        <source>Cannot send the firmware update command to the logger.</source>
        <translation>ロガーにファームウェア更新コマンドを送信できません。</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <comment>maximum duration beside the sampling rate</comment>
        <translation>yyyy&apos;日&apos; hh&apos;時&apos;mm&apos;分&apos;ss&apos;秒&apos;</translation>
    </message>
</context>
<context>
    <name>Cv7LcdMu</name>
    <message>
        <source>Logger&apos;s content for Humidity:</source>
        <translation>ロガーの内容（湿度）：</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Temperature:</source>
        <translation>ロガーの内容（温度）：</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>バッテリー:</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>トータルレコード:</translation>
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
        <translation>使用回数:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>使用残回数:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>最大温度:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>ステータス:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>最低温度:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>使用時間:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>平均温度:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>スペック内温度:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>平均運動温度:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>開始時間:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>アクティブブックマーク:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>停止時間:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>開始方法:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>使用メモリ:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>停止方法:</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>ファイル作成日時:</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>最大湿度:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>最小湿度:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>平均湿度:</translation>
    </message>
    <message>
        <source>Sensor Serial:</source>
        <translation>Sensor Serial:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>概要 / 統計データ</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>新しいファイル...</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>外部温度</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>内部温度</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>使用できる回数が残っていません。</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>バッテリー低下</translation>
    </message>
    <message>
        <source>%1 holds no firmware image for hardware version %2.</source>
        <translation>%1 にハードウェアバージョン %2 用のファームウェアイメージがありません。</translation>
    </message>
    <message>
        <source>No logger data file to upgrade.</source>
        <translation>アップグレードするロガーデータファイルがありません。</translation>
    </message>
    <message>
        <source>The connected logger is not a multi-sensor LCD logger.</source>
        <translation>接続されたロガーはマルチセンサー LCD ロガーではありません。</translation>
    </message>
    <message>
        <source>Firmware for hardware version %1 does not fit this logger (hardware version %2).</source>
        <translation>ハードウェアバージョン %1 用のファームウェアはこのロガー（ハードウェアバージョン %2）に合いません。</translation>
    </message>
    <message>
        <source>The logger data file %1 has no firmware file beside it.</source>
        <translation>ロガーデータファイル %1 のそばにファームウェアファイルがありません。</translation>
    </message>
    <message>
        <source>Cannot send the firmware update command to the logger.</source>
        <translation>ロガーにファームウェア更新コマンドを送信できません。</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <comment>maximum duration beside the sampling rate</comment>
        <translation>yyyy&apos;日&apos; hh&apos;時&apos;mm&apos;分&apos;ss&apos;秒&apos;</translation>
    </message>
</context>
<context>
    <name>Cv7Mu</name>
    <message>
        <source>Logger&apos;s content for Humidity:</source>
        <translation>ロガーの内容（湿度）：</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Temperature:</source>
        <translation>ロガーの内容（温度）：</translation>
    </message>
    <message>
        <source>Logger&apos;s content for Ambient:</source>
        <translation>ロガーの内容（周囲）：</translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>トータルレコード:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>バッテリー:</translation>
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
        <translation>ステータス:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>使用回数:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>使用残回数:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>最大温度:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>最低温度:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>平均温度:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>平均運動温度:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>アクティブブックマーク:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>使用時間:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>スペック内温度:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>開始時間:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>停止時間:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>開始方法:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>停止方法:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>使用メモリ:</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>ファイル作成日時:</translation>
    </message>
    <message>
        <source>Maximum Humidity:</source>
        <translation>最大湿度:</translation>
    </message>
    <message>
        <source>Minimum Humidity:</source>
        <translation>最小湿度:</translation>
    </message>
    <message>
        <source>Average Humidity:</source>
        <translation>平均湿度:</translation>
    </message>
    <message>
        <source>Summary / Statistics</source>
        <translation>概要 / 統計データ</translation>
    </message>
    <message>
        <source>New file...</source>
        <translation>新しいファイル...</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>外部温度</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>内部温度</translation>
    </message>
    <message>
        <source>Ambient Temp.</source>
        <translation>周囲温度</translation>
    </message>
    <message>
        <source>No more trip available.</source>
        <translation>使用できる回数が残っていません。</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Low Batt.</source>
        <translation>バッテリー低下</translation>
    </message>
    <message>
        <source>%1 holds no firmware image for hardware version %2.</source>
        <translation>%1 にハードウェアバージョン %2 用のファームウェアイメージがありません。</translation>
    </message>
    <message>
        <source>No logger data file to upgrade.</source>
        <translation>アップグレードするロガーデータファイルがありません。</translation>
    </message>
    <message>
        <source>The connected logger is not a multi-use logger.</source>
        <translation>接続されたロガーはマルチユースロガーではありません。</translation>
    </message>
    <message>
        <source>Firmware for hardware version %1 does not fit this logger (hardware version %2).</source>
        <translation>ハードウェアバージョン %1 用のファームウェアはこのロガー（ハードウェアバージョン %2）に合いません。</translation>
    </message>
    <message>
        <source>The logger data file %1 has no firmware file beside it.</source>
        <translation>ロガーデータファイル %1 のそばにファームウェアファイルがありません。</translation>
    </message>
    <message>
        <source>The logger has no firmware file %1.</source>
        <translation>ロガーにファームウェアファイル %1 がありません。</translation>
    </message>
    <message>
        <source>Cannot send the firmware update command to the logger.</source>
        <translation>ロガーにファームウェア更新コマンドを送信できません。</translation>
    </message>
    <message>
        <source>Writing the firmware to the logger failed: %1</source>
        <translation>ロガーへのファームウェア書き込みに失敗しました：%1</translation>
    </message>
    <message>
        <source>yyyy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <comment>maximum duration beside the sampling rate</comment>
        <translation>yyyy&apos;日&apos; hh&apos;時&apos;mm&apos;分&apos;ss&apos;秒&apos;</translation>
    </message>
</context>
<context>
    <name>DesktopOpen</name>
    <message>
        <source>No program of this computer could open this file:</source>
        <translation>このコンピューターには、このファイルを開けるプログラムがありません:</translation>
    </message>
    <message>
        <source>No web browser of this computer could open this address:</source>
        <translation>このコンピューターには、このアドレスを開けるWebブラウザーがありません:</translation>
    </message>
</context>
<context>
    <name>FirmwareTransfer</name>
    <message>
        <source>Writing firmware piece %1 of %2 to the logger failed: %3</source>
        <translation>ロガーへのファームウェア %1/%2 部の書き込みに失敗しました：%3</translation>
    </message>
    <message>
        <source>Cannot write the temporary firmware file: %1</source>
        <translation>一時ファームウェアファイルを書き込めません：%1</translation>
    </message>
    <message>
        <source>Copying the firmware to the logger failed: %1</source>
        <translation>ロガーへのファームウェアのコピーに失敗しました：%1</translation>
    </message>
    <message>
        <source>The firmware cannot be written to the logger: %1</source>
        <translation>ファームウェアをロガーに書き込めません: %1</translation>
    </message>
</context>
<context>
    <name>GroupTrust</name>
    <message>
        <source>every account (its mode lets others write)</source>
        <translation>すべてのアカウント（そのモードで他者が書き込めます）</translation>
    </message>
    <message>
        <source>its owner %1, who is not in the group %2</source>
        <translation>その所有者 %1（グループ %2 に属していません）</translation>
    </message>
    <message>
        <source>the accounts of its group %1</source>
        <translation>そのグループ %1 のアカウント</translation>
    </message>
    <message>
        <source>the account %1 (an ACL entry)</source>
        <translation>アカウント %1（ACL エントリ）</translation>
    </message>
    <message>
        <source>the accounts of the group %1 (an ACL entry)</source>
        <translation>グループ %1 のアカウント（ACL エントリ）</translation>
    </message>
    <message>
        <source>the account %1 (a default ACL entry, for every file made in it)</source>
        <translation>アカウント %1（既定の ACL エントリ。その中に作られるすべてのファイルに適用）</translation>
    </message>
    <message>
        <source>the accounts of the group %1 (a default ACL entry, for every file made in it)</source>
        <translation>グループ %1 のアカウント（既定の ACL エントリ。その中に作られるすべてのファイルに適用）</translation>
    </message>
    <message>
        <source>the accounts of the group %1, which the files the program makes there would take (the folder is not set-group-id)</source>
        <translation>グループ %1 のアカウント（プログラムがそこに作るファイルはこのグループになります。フォルダーは set-group-id ではありません）</translation>
    </message>
    <message>
        <source>whoever could have put %1 there, on the way to it</source>
        <translation>途中にある %1 をそこに置けた者</translation>
    </message>
    <message>
        <source>whoever its ACL lets write (it could not be read: you may not open it)</source>
        <translation>その ACL が書き込みを許すすべての者（ACL を読めませんでした：開く権限がありません）</translation>
    </message>
    <message>
        <source>It is on a network share (CIFS), whose owners and modes come from how it is mounted: mount it with the options gid=%1,file_mode=0660,dir_mode=0770 and uid= an account of that group, or set another Remote path.</source>
        <translation>これはネットワーク共有（CIFS）上にあり、所有者とモードはマウント方法で決まります。オプション gid=%1,file_mode=0660,dir_mode=0770 と uid=（そのグループのアカウント）でマウントするか、別のリモートパスを設定してください。</translation>
    </message>
    <message>
        <source>It is on an NFS export, whose owners come from the server: where the export squashes every owner (all_squash), every file is that one account&apos;s; export it without all_squash (root_squash keeps each account&apos;s own files).</source>
        <translation>これは NFS エクスポート上にあり、所有者はサーバーで決まります。エクスポートがすべての所有者をまとめる（all_squash）場合、すべてのファイルがその一つのアカウントのものになります。all_squash なしでエクスポートしてください（root_squash なら各アカウント自身のファイルが保たれます）。</translation>
    </message>
    <message>
        <source>group ID %1</source>
        <translation>グループ ID %1</translation>
    </message>
    <message>
        <source>The user folder %1 can be written by accounts outside its group %2: %3. The program keeps nothing of its own there.</source>
        <translation>ユーザーフォルダー %1 は、そのグループ %2 以外のアカウントが書き込めます：%3。プログラムはそこに自分のものを何も保存しません。</translation>
    </message>
    <message>
        <source>Set another Remote path, one reached only through folders of root and of the group&apos;s accounts.</source>
        <translation>root とグループのアカウントのフォルダーだけを通る別のリモートパスを設定してください。</translation>
    </message>
    <message>
        <source>Close it to them (%1), or set another Remote path.</source>
        <translation>それらに対して閉じる（%1）か、別のリモートパスを設定してください。</translation>
    </message>
    <message>
        <source>%1 belongs to %2, and accounts outside the group %3 of its folder can write it: %4. It was neither read nor written.</source>
        <translation>%1 は %2 のもので、そのフォルダーのグループ %3 以外のアカウントが書き込めます：%4。読み込みも書き込みもしていません。</translation>
    </message>
    <message>
        <source>See what it holds; then close it to them or remove it (%1).</source>
        <translation>内容を確認してから、それらに対して閉じるか削除してください（%1）。</translation>
    </message>
</context>
<context>
    <name>InputFile</name>
    <message>
        <source>%1 is no plain file (a folder, a device or a pipe): it was not read.</source>
        <translation>%1 は通常のファイルではありません（フォルダー、デバイスまたはパイプ）：読み込まれませんでした。</translation>
    </message>
    <message>
        <source>%1 is larger than a file of its kind can be: it was not read.</source>
        <translation>%1 はこの種類のファイルとしては大きすぎます：読み込まれませんでした。</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <translation>%1 を読み込めません：%2</translation>
    </message>
    <message>
        <source>%1 was not read: the way to it passes %2, a link of another account in a folder that belongs neither to you nor to that account, which was not followed.</source>
        <translation>%1 は読み込まれませんでした。そこへのパスは %2 を通ります。これは、あなたにもそのアカウントにも属さないフォルダーにある別のアカウントのリンクで、たどりませんでした。</translation>
    </message>
    <message>
        <source>%1 was not read: the way to it passes %2, a link of another account in a folder that others can write, which was not followed.</source>
        <translation>%1 は読み込まれませんでした。そこへのパスは %2 を通ります。これは、他のユーザーが書き込めるフォルダーにある別のアカウントのリンクで、たどりませんでした。</translation>
    </message>
    <message>
        <source>%1 was not read: the way to it passes %2, a link of another account reached through %3, which someone other than you or root could have put there; the link was not followed.</source>
        <translation>%1 は読み込まれませんでした。そこへのパスは %2 を通ります。これは %3 を経由してたどり着く別のアカウントのリンクで、その経路はあなたまたは root 以外の誰かが置いた可能性があるため、たどりませんでした。</translation>
    </message>
    <message>
        <source>%1 was not read: the way to it passes %2, a link with a second name in a folder that others can write, which anyone who can write there could have given it; the link was not followed.</source>
        <translation>%1 は読み込まれませんでした：そこへの経路は %2 を通ります。これは他のユーザーが書き込めるフォルダーにある第二の名前を持つリンクで、そこに書き込める人なら誰でもその名前を付けられました。リンクはたどりませんでした。</translation>
    </message>
    <message>
        <source>%1 became a link while it was opened (another program or account put it there): it was not read. Open it again.</source>
        <translation>%1 は開いている間にリンクに変わりました（別のプログラムまたはアカウントが置きました）：読み込まれませんでした。もう一度開いてください。</translation>
    </message>
</context>
<context>
    <name>LoggerFiles</name>
    <message>
        <source>%1 cannot be written, so nothing on the logger was changed</source>
        <translation>%1 に書き込めないため、ロガーは何も変更されていません</translation>
    </message>
    <message>
        <source>%1. Already changed on the logger: %2. The logger needs another Configure.</source>
        <translation>%1。ロガー上で既に変更済み: %2。ロガーをもう一度設定する必要があります。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Nothing was merged: the temperature and humidity folders hold no recordings that pair up.</source>
        <translation>何も結合されませんでした：温度フォルダーと湿度フォルダーに対になる記録がありません。</translation>
    </message>
    <message>
        <source>The change was not stored.</source>
        <translation>変更は保存されませんでした。</translation>
    </message>
    <message>
        <source>The user %1 was changed elsewhere; the list is read again.</source>
        <translation>ユーザー %1 は別の場所で変更されました。一覧を読み直します。</translation>
    </message>
    <message>
        <source>The user folder %1 is a file, not a folder: users, passwords and the audit trail cannot be stored.</source>
        <translation>ユーザーフォルダー %1 はフォルダーではなくファイルです。ユーザー、パスワード、監査証跡を保存できません。</translation>
    </message>
    <message>
        <source>The user folder %1 cannot be written: users, passwords and the audit trail cannot be stored.</source>
        <translation>ユーザーフォルダー %1 に書き込めません。ユーザー、パスワード、監査証跡を保存できません。</translation>
    </message>
    <message>
        <source>This home path is a file, not a folder: %1</source>
        <translation>このホームパスはフォルダーではなくファイルです: %1</translation>
    </message>
    <message>
        <source>Audit trail entries could not be written, nor kept to be written later: %1 entries are lost.</source>
        <translation>監査証跡の項目を書き込むことも、後で書き込むために保持することもできませんでした。%1 件の項目が失われます。</translation>
    </message>
    <message>
        <source>MainWindow</source>
        <translation>メインウィンドウ</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>一般設定</translation>
    </message>
    <message>
        <source>dd/MM/yyyy</source>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Calibration Certificate</source>
        <translation>校正証明書</translation>
    </message>
    <message>
        <source>Calibration Due:</source>
        <translation>校正期限:</translation>
    </message>
    <message>
        <source>Offset Hum.</source>
        <translation>湿度オフセット</translation>
    </message>
    <message>
        <source>Firmware Version</source>
        <translation>ファームウェアバージョン</translation>
    </message>
    <message>
        <source>Current Trip</source>
        <translation>現在の使用回</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Device Name</source>
        <translation>装置名</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>シリアルナンバー</translation>
    </message>
    <message>
        <source>Max. Trip (65535)</source>
        <translation>最大使用回数 (65535)</translation>
    </message>
    <message>
        <source>Quality Report</source>
        <translation>品質レポート</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Calibration Date:</source>
        <translation>校正日:</translation>
    </message>
    <message>
        <source>Offset Temp.</source>
        <translation>温度オフセット</translation>
    </message>
    <message>
        <source>Update Calibration Dates</source>
        <translation>校正日を更新</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source># Reset</source>
        <translation># リセット</translation>
    </message>
    <message>
        <source>Configuration / Alarms</source>
        <translation>設定 / アラーム</translation>
    </message>
    <message>
        <source>Int. Temp.</source>
        <translation>内部温度</translation>
    </message>
    <message>
        <source>Extra high</source>
        <translation>EH</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Extra low</source>
        <translation>EL</translation>
    </message>
    <message>
        <source>Consecutive</source>
        <translation>連続時間</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>L</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>High</source>
        <translation>H</translation>
    </message>
    <message>
        <source>Int. Hum.</source>
        <translation>内部湿度</translation>
    </message>
    <message>
        <source>Ext. Temp.</source>
        <translation>外部温度</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <translation>dd/MM/yyyy hh:mm</translation>
    </message>
    <message>
        <source>with delay</source>
        <translation>遅延あり</translation>
    </message>
    <message>
        <source>Manual Reset Alarms</source>
        <translation>アラームを手動リセット</translation>
    </message>
    <message>
        <source>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>yy&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Stop Button Enable</source>
        <translation>停止ボタンを有効にする</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Auto Start Time</source>
        <translation>自動開始時刻</translation>
    </message>
    <message>
        <source>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</source>
        <translation>zzz&apos;d&apos; hh&apos;h&apos;mm&apos;m&apos;ss&apos;s&apos;</translation>
    </message>
    <message>
        <source>Auto Stop Time</source>
        <translation>自動停止時刻</translation>
    </message>
    <message>
        <source>Turn OFF</source>
        <translation>電源オフ</translation>
    </message>
    <message>
        <source>Manual Start with delay</source>
        <translation>遅延付き手動開始</translation>
    </message>
    <message>
        <source>Auto Start with Temp.</source>
        <translation>温度で自動開始</translation>
    </message>
    <message>
        <source>LED on demand</source>
        <translation>LED を必要時に点灯</translation>
    </message>
    <message>
        <source>LCD / PDF</source>
        <translation>LCD / PDF</translation>
    </message>
    <message>
        <source>LCD always on</source>
        <translation>LCD を常に点灯</translation>
    </message>
    <message>
        <source>hh&apos;h&apos;mm&apos;m&apos;</source>
        <translation>hh&apos;h&apos;mm&apos;m&apos;</translation>
    </message>
    <message>
        <source>Manual Restart Enable</source>
        <translation>手動再開を有効にする</translation>
    </message>
    <message>
        <source>Recording Duration</source>
        <translation>記録時間</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>ループ</translation>
    </message>
    <message>
        <source>Sampling rate</source>
        <translation>サンプリングレート</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Statement of Accuracy</source>
        <translation>精度証明書</translation>
    </message>
    <message>
        <source>TPX Enable</source>
        <translation>TPX を有効にする</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>グラフ</translation>
    </message>
    <message>
        <source>Add / Edit Text</source>
        <translation>テキストを追加 / 編集</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>統計</translation>
    </message>
    <message>
        <source>Reassessment</source>
        <translation>再評価</translation>
    </message>
    <message>
        <source>Save and Update Data</source>
        <translation>保存してデータを更新</translation>
    </message>
    <message>
        <source>dd/MM/yyyy hh:mm:ss</source>
        <translation>dd/MM/yyyy hh:mm:ss</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>データ</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>テンプレート</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>No Prompt</source>
        <translation>確認なし</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>管理者</translation>
    </message>
    <message>
        <source>User / Admin</source>
        <translation>ユーザー / 管理者</translation>
    </message>
    <message>
        <source>Users</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>ユーザー名:</translation>
    </message>
    <message>
        <source>First name:</source>
        <translation>名:</translation>
    </message>
    <message>
        <source>Last name:</source>
        <translation>姓:</translation>
    </message>
    <message>
        <source>Password should have at least 6 characters, including minimum 1 digit and 1 capital letter.</source>
        <translation>パスワードは6文字以上で、数字1文字以上と大文字1文字以上を含めてください。</translation>
    </message>
    <message>
        <source>Re-enter password:</source>
        <translation>パスワード再入力:</translation>
    </message>
    <message>
        <source>Employee ID:(1-99)</source>
        <translation>社員番号:(1-99)</translation>
    </message>
    <message>
        <source>Account expires:</source>
        <translation>アカウント有効期限:</translation>
    </message>
    <message>
        <source>hh:mm dd/MM/yyyy</source>
        <translation>hh:mm dd/MM/yyyy</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>アクセスレベル:</translation>
    </message>
    <message>
        <source>Administrator</source>
        <translation>管理者</translation>
    </message>
    <message>
        <source>Viewer</source>
        <translation>閲覧者</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Active ?</source>
        <translation>有効？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Pass. expires (days):</source>
        <translation>パスワード有効期間（日）:</translation>
    </message>
    <message>
        <source>After the password expires, the account can be unblocked by:</source>
        <translation>パスワードの期限切れ後、アカウントのロックを解除できるのは:</translation>
    </message>
    <message>
        <source>User</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Add message in audit trail</source>
        <translation>監査証跡にメッセージを追加</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Time out before logout (min)</source>
        <translation>自動ログアウトまでの時間（分）</translation>
    </message>
    <message>
        <source>Audit Trail</source>
        <translation>監査証跡</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>日付:</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>生産</translation>
    </message>
    <message>
        <source>Batch Production</source>
        <translation>バッチ生産</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効にする</translation>
    </message>
    <message>
        <source>Production Path</source>
        <translation>生産パス</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Save JPG</source>
        <translation>JPG を保存</translation>
    </message>
    <message>
        <source>Save Logger&apos;s PDF</source>
        <translation>ロガー PDF を保存</translation>
    </message>
    <message>
        <source>Check Date and Time &lt;60s</source>
        <translation>日時を確認 &lt;60秒</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>Double Check</source>
        <translation>ダブルチェック</translation>
    </message>
    <message>
        <source>Barcode Reader Enable</source>
        <translation>バーコードリーダーを有効にする</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>取得</translation>
    </message>
    <message>
        <source>vBatt</source>
        <translation>vBatt</translation>
    </message>
    <message>
        <source>Read Sensor (Min/Max, T/H)</source>
        <translation>センサー読み取り（最小/最大、温度/湿度）</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>デバイスタイプ:</translation>
    </message>
    <message>
        <source>Check # Reset</source>
        <translation># リセットを確認</translation>
    </message>
    <message>
        <source>Save CSV</source>
        <translation>CSV を保存</translation>
    </message>
    <message>
        <source>Turn Off the Logger</source>
        <translation>ロガーの電源を切る</translation>
    </message>
    <message>
        <source>Save TXT</source>
        <translation>TXT を保存</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>Stop Logger</source>
        <translation>ロガーを停止</translation>
    </message>
    <message>
        <source>Check Firm. Version</source>
        <translation>ファームウェアバージョンを確認</translation>
    </message>
    <message>
        <source>Get Calibration from Server</source>
        <translation>サーバーから校正を取得</translation>
    </message>
    <message>
        <source>Save VTD</source>
        <translation>VTD を保存</translation>
    </message>
    <message>
        <source>Save PDF</source>
        <translation>PDF を保存</translation>
    </message>
    <message>
        <source>Nb. Rec. Min</source>
        <translation>最小レコード数</translation>
    </message>
    <message>
        <source>Inc. Desc #</source>
        <translation>説明番号を加算</translation>
    </message>
    <message>
        <source>Check History</source>
        <translation>履歴を確認</translation>
    </message>
    <message>
        <source>Clean Calibration</source>
        <translation>校正を消去</translation>
    </message>
    <message>
        <source>Cal. Position</source>
        <translation>校正位置</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>行:</translation>
    </message>
    <message>
        <source>Lvl:</source>
        <translation>段:</translation>
    </message>
    <message>
        <source>Col:</source>
        <translation>列:</translation>
    </message>
    <message>
        <source>Upgrade Firmware</source>
        <translation>ファームウェアをアップグレード</translation>
    </message>
    <message>
        <source>Configure the Logger</source>
        <translation>ロガーを設定</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>校正</translation>
    </message>
    <message>
        <source>Active Adj.</source>
        <translation>調整を有効にする</translation>
    </message>
    <message>
        <source>Calibration Points (°C)</source>
        <translation>校正点 (°C)</translation>
    </message>
    <message>
        <source>Clr</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Get, Set &amp; Configure</source>
        <translation>取得・設定・構成</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Calc.</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source># Points:</source>
        <translation># 点数:</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>温度</translation>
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
        <translation>湿度</translation>
    </message>
    <message>
        <source>Calibration Information</source>
        <translation>校正情報</translation>
    </message>
    <message>
        <source>PDF Report</source>
        <translation>PDF レポート</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>同期</translation>
    </message>
    <message>
        <source>Sync Ref. and Logger traces</source>
        <translation>基準とロガーの波形を同期</translation>
    </message>
    <message>
        <source>AL</source>
        <translation>調後</translation>
    </message>
    <message>
        <source>As Left</source>
        <translation>調整後</translation>
    </message>
    <message>
        <source>Start the Calibration process</source>
        <translation>校正を開始</translation>
    </message>
    <message>
        <source>AF</source>
        <translation>調前</translation>
    </message>
    <message>
        <source>As Found</source>
        <translation>調整前</translation>
    </message>
    <message>
        <source>1st</source>
        <translation>初回</translation>
    </message>
    <message>
        <source>First Calibration</source>
        <translation>初回校正</translation>
    </message>
    <message>
        <source>H.Ref.File:</source>
        <translation>湿度基準ファイル:</translation>
    </message>
    <message>
        <source>Pdf Path:</source>
        <translation>PDF パス:</translation>
    </message>
    <message>
        <source>T.Ref.File:</source>
        <translation>温度基準ファイル:</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>xTD Path:</source>
        <translation>xTD パス:</translation>
    </message>
    <message>
        <source>#Points:</source>
        <translation>#点数:</translation>
    </message>
    <message>
        <source>Stability +/-(°C):</source>
        <translation>安定度 +/-(°C):</translation>
    </message>
    <message>
        <source>Accuracy +/-(°C)</source>
        <translation>精度 +/-(°C)</translation>
    </message>
    <message>
        <source>Hum. Tmin/tMax</source>
        <translation>湿度 Tmin/tMax</translation>
    </message>
    <message>
        <source>Def.</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>Calc</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>Adj</source>
        <translation>調整</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Chamber</source>
        <translation>チャンバー</translation>
    </message>
    <message>
        <source>Chamber Lookup Table</source>
        <translation>チャンバー補正表</translation>
    </message>
    <message>
        <source>Reference Location</source>
        <translation>基準位置</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>オフセット</translation>
    </message>
    <message>
        <source>RTD / PT100</source>
        <translation>RTD / PT100</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Reconnect the logger to refresh the data.</source>
        <translation>データを更新するにはロガーを接続し直してください。</translation>
    </message>
    <message>
        <source>Set the logger in Admin mode.</source>
        <translation>ロガーを管理者モードにします。</translation>
    </message>
    <message>
        <source>Set the logger in User mode.</source>
        <translation>ロガーをユーザーモードにします。</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Ref.</source>
        <translation>基準</translation>
    </message>
    <message>
        <source>Cur.</source>
        <translation>現在</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>結合</translation>
    </message>
    <message>
        <source>Hum. Path:</source>
        <translation>湿度パス:</translation>
    </message>
    <message>
        <source>Temp. Path:</source>
        <translation>温度パス:</translation>
    </message>
    <message>
        <source>Final Path:</source>
        <translation>出力パス:</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>デバッグ</translation>
    </message>
    <message>
        <source>Statement from VTD</source>
        <translation>VTD から証明書</translation>
    </message>
    <message>
        <source>Statement for Lot</source>
        <translation>ロット用証明書</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前:</translation>
    </message>
    <message>
        <source>Statement Batch</source>
        <translation>バッチ証明書</translation>
    </message>
    <message>
        <source>Create PDF</source>
        <translation>PDF を作成</translation>
    </message>
    <message>
        <source>Serial:</source>
        <translation>シリアル:</translation>
    </message>
    <message>
        <source>Read CMD.TXT</source>
        <translation>CMD.TXT を読む</translation>
    </message>
    <message>
        <source>SyncTime</source>
        <translation>時刻同期</translation>
    </message>
    <message>
        <source>#</source>
        <translation>#</translation>
    </message>
    <message>
        <source>Get from Config.</source>
        <translation>設定から取得</translation>
    </message>
    <message>
        <source>Check CSV</source>
        <translation>CSV を確認</translation>
    </message>
    <message>
        <source>Create Statement</source>
        <translation>証明書を作成</translation>
    </message>
    <message>
        <source>Heat Report</source>
        <translation>熱処理レポート</translation>
    </message>
    <message>
        <source>Save All Files</source>
        <translation>すべてのファイルを保存</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Refresh VTD</source>
        <translation>VTD を更新</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Check Upgrade</source>
        <translation>アップグレードを確認</translation>
    </message>
    <message>
        <source>Sync RTC</source>
        <translation>RTC を同期</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Logger</source>
        <translation>ロガー</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Data Loggers / Files</source>
        <translation>データロガー / ファイル</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Serial</source>
        <translation>シリアル</translation>
    </message>
    <message>
        <source>Recover Mode</source>
        <translation>復旧モード</translation>
    </message>
    <message>
        <source>Recover</source>
        <translation>復旧</translation>
    </message>
    <message>
        <source>Reassess</source>
        <translation>再評価</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>ステータス</translation>
    </message>
    <message>
        <source>T</source>
        <translation>温</translation>
    </message>
    <message>
        <source>H</source>
        <translation>湿</translation>
    </message>
    <message>
        <source>ALARM</source>
        <translation>アラーム</translation>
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
        <translation>名前を付けて保存...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Device list</source>
        <translation>デバイス一覧</translation>
    </message>
    <message>
        <source>debug</source>
        <translation>デバッグ</translation>
    </message>
    <message>
        <source>v7Lcd</source>
        <translation>v7Lcd</translation>
    </message>
    <message>
        <source>Create new v7Lcd file</source>
        <translation>新しい v7Lcd ファイルを作成</translation>
    </message>
    <message>
        <source>q8</source>
        <translation>q8</translation>
    </message>
    <message>
        <source>Create new q8 file</source>
        <translation>新しい q8 ファイルを作成</translation>
    </message>
    <message>
        <source>Load Template</source>
        <translation>テンプレートを読み込む</translation>
    </message>
    <message>
        <source>Preferences...</source>
        <translation>環境設定...</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Save Text</source>
        <translation>テキストを保存</translation>
    </message>
    <message>
        <source>Save Text File</source>
        <translation>テキストファイルを保存</translation>
    </message>
    <message>
        <source>Save Excel</source>
        <translation>Excel を保存</translation>
    </message>
    <message>
        <source>Save Excel File</source>
        <translation>Excel ファイルを保存</translation>
    </message>
    <message>
        <source>Save PDF File</source>
        <translation>PDF ファイルを保存</translation>
    </message>
    <message>
        <source>Firmware</source>
        <translation>ファームウェア</translation>
    </message>
    <message>
        <source>uKeg</source>
        <translation>uKeg</translation>
    </message>
    <message>
        <source>Close this file</source>
        <translation>このファイルを閉じる</translation>
    </message>
    <message>
        <source>Close All Files</source>
        <translation>すべてのファイルを閉じる</translation>
    </message>
    <message>
        <source>User guide</source>
        <translation>ユーザーガイド</translation>
    </message>
    <message>
        <source>Program Logger</source>
        <translation>ロガーをプログラム</translation>
    </message>
    <message>
        <source>Calibration Report</source>
        <translation>校正レポート</translation>
    </message>
    <message>
        <source>Get Calibration Dates</source>
        <translation>校正日を取得</translation>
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
        <translation>新しい v7 ファイルを作成</translation>
    </message>
    <message>
        <source>Set all Calibration Adjust</source>
        <translation>すべての校正調整を設定</translation>
    </message>
    <message>
        <source>Reset all Calibration Adjust</source>
        <translation>すべての校正調整を解除</translation>
    </message>
    <message>
        <source>Set all First Calibration</source>
        <translation>すべての初回校正を設定</translation>
    </message>
    <message>
        <source>Reset all First Calibration</source>
        <translation>すべての初回校正を解除</translation>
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
        <translation>クラウドから校正を取得</translation>
    </message>
    <message>
        <source>Open Calibration File</source>
        <translation>校正ファイルを開く</translation>
    </message>
    <message>
        <source>Production Tab</source>
        <translation>生産タブ</translation>
    </message>
    <message>
        <source>Export Batch Excel</source>
        <translation>バッチを Excel にエクスポート</translation>
    </message>
    <message>
        <source>Export Batch Text</source>
        <translation>バッチをテキストにエクスポート</translation>
    </message>
    <message>
        <source>Export Batch PDF</source>
        <translation>バッチを PDF にエクスポート</translation>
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
        <translation>ユーザー / 管理者のバックアップ</translation>
    </message>
    <message>
        <source>User / Admin Restore</source>
        <translation>ユーザー / 管理者の復元</translation>
    </message>
    <message>
        <source>Logout</source>
        <translation>ログアウト</translation>
    </message>
    <message>
        <source>v7LcdMuC</source>
        <translation>v7LcdMuC</translation>
    </message>
    <message>
        <source>Set all As Found</source>
        <translation>すべての調整前を設定</translation>
    </message>
    <message>
        <source>Reset all As Found</source>
        <translation>すべての調整前を解除</translation>
    </message>
    <message>
        <source>Set all As Left</source>
        <translation>すべての調整後を設定</translation>
    </message>
    <message>
        <source>Reset all As Left</source>
        <translation>すべての調整後を解除</translation>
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
        <translation>アップデートを確認</translation>
    </message>
    <message>
        <source>Password in Admin mode has no limitation.</source>
        <translation>管理者モードのパスワードには制限がありません。</translation>
    </message>
    <message>
        <source>The calibration due date from the server is no date: the logger was not configured.</source>
        <translation>サーバーの校正期限が日付ではありません：ロガーは設定されませんでした。</translation>
    </message>
    <message>
        <source>Get Calibration Dates: </source>
        <translation>校正日を取得: </translation>
    </message>
    <message>
        <source>Get Calibration file from the server: </source>
        <translation>サーバーから校正ファイルを取得: </translation>
    </message>
    <message>
        <source>No calibration file can be asked for this serial number: %1</source>
        <translation>このシリアルナンバーの校正ファイルは要求できません：%1</translation>
    </message>
    <message>
        <source>Data Logger</source>
        <translation>データロガー</translation>
    </message>
    <message>
        <source>The calibration file from the server holds no sensor.</source>
        <translation>サーバーの校正ファイルにセンサーがありません。</translation>
    </message>
    <message>
        <source>The calibration file from the server is not for %1: refused.</source>
        <translation>サーバーの校正ファイルは %1 用ではありません：拒否しました。</translation>
    </message>
    <message>
        <source>The calibration file from the server could not be kept: %1</source>
        <translation>サーバーの校正ファイルを保持できませんでした：%1</translation>
    </message>
    <message>
        <source>The calibration file from the server is refused: a coefficient is not a number (%1).</source>
        <translation>サーバーの校正ファイルを拒否しました：係数が数値ではありません (%1)。</translation>
    </message>
    <message>
        <source>The calibration file cannot be read: %1</source>
        <translation>校正ファイルを読み込めません：%1</translation>
    </message>
    <message>
        <source>%1 Calibration Files Open</source>
        <translation>%1 校正ファイルを開く</translation>
    </message>
    <message>
        <source>The calibration file could not be saved: %1</source>
        <translation>校正ファイルを保存できませんでした：%1</translation>
    </message>
    <message>
        <source>New calibration coeficient will be transfered into the logger during the next configuration.</source>
        <translation>新しい校正係数は次回の設定時にロガーへ転送されます。</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>The calibration coefficients from the server were not set: the current recording is no box logger.</source>
        <translation>サーバーの校正係数は設定されませんでした：現在の記録はボックスロガーではありません。</translation>
    </message>
    <message>
        <source>The calibration coefficients from the server were not set: they are not for the sensor of %1.</source>
        <translation>サーバーの校正係数は設定されませんでした：%1 のセンサー用ではありません。</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>You are not allowed to configure loggers.</source>
        <translation>ロガーを設定する権限がありません。</translation>
    </message>
    <message>
        <source>Nothing was merged: set %1 first.</source>
        <translation>何も結合されませんでした：先に %1 を設定してください。</translation>
    </message>
    <message>
        <source>Calibration not set: a coefficient is not a number the logger can hold (%1).</source>
        <translation>校正を設定しませんでした：係数がロガーに保存できる数値ではありません (%1)。</translation>
    </message>
    <message>
        <source>Set Calibration to the logger: </source>
        <translation>ロガーに校正を設定: </translation>
    </message>
    <message>
        <source>Clear Calibration from the logger: </source>
        <translation>ロガーの校正を消去: </translation>
    </message>
    <message>
        <source>Be aware that you have chosen Start option(s) that may occur after the Auto Stop Time is reached, which ends the recording.</source>
        <translation>選択した開始オプションは、記録を終了する自動停止時刻の後に発生する可能性があります。</translation>
    </message>
    <message>
        <source>The command could not be written to the logger: %1</source>
        <translation>ロガーにコマンドを書き込めませんでした：%1</translation>
    </message>
    <message>
        <source>The stop command was sent to the logger %1.</source>
        <translation>停止コマンドをロガー %1 に送信しました。</translation>
    </message>
    <message>
        <source>The start command was sent to the logger %1.</source>
        <translation>開始コマンドをロガー %1 に送信しました。</translation>
    </message>
    <message>
        <source>The logger %1 was not configured: %2</source>
        <translation>ロガー %1 は設定されませんでした：%2</translation>
    </message>
    <message>
        <source>The alarm levels of %1 are out of order: %2 (%3) must be above %4 (%5). Nothing was written to the logger.</source>
        <translation>%1 のアラームレベルの順序が正しくありません：%2 (%3) は %4 (%5) より上でなければなりません。ロガーには何も書き込まれていません。</translation>
    </message>
    <message>
        <source>The recording of %1 was saved before its logger was configured: %2</source>
        <translation>%1 の記録はロガーの設定前に保存されました：%2</translation>
    </message>
    <message>
        <source>The recording of %1 could not be saved in %2. The logger was not configured, so that its recording is not lost.</source>
        <translation>%1 の記録を %2 に保存できませんでした。記録が失われないよう、ロガーは設定されませんでした。</translation>
    </message>
    <message>
        <source>The autostart timer is past.</source>
        <translation>自動開始時刻を過ぎています。</translation>
    </message>
    <message>
        <source>The autostop timer is past.</source>
        <translation>自動停止時刻を過ぎています。</translation>
    </message>
    <message>
        <source>Configure Logger: </source>
        <translation>ロガーを設定: </translation>
    </message>
    <message>
        <source>the recording has no driver</source>
        <translation>記録にドライバーがありません</translation>
    </message>
    <message>
        <source>the logger PDF template could not be written</source>
        <translation>ロガー PDF テンプレートを書き込めませんでした</translation>
    </message>
    <message>
        <source>the fields of the logger PDF template were not found</source>
        <translation>ロガー PDF テンプレートのフィールドが見つかりませんでした</translation>
    </message>
    <message>
        <source>the clock command could not be written</source>
        <translation>時計コマンドを書き込めませんでした</translation>
    </message>
    <message>
        <source>the logger PDF could not be copied onto the volume</source>
        <translation>ロガー PDF をボリュームにコピーできませんでした</translation>
    </message>
    <message>
        <source>the data file header could not be written</source>
        <translation>データファイルのヘッダーを書き込めませんでした</translation>
    </message>
    <message>
        <source>the turn-off command could not be written</source>
        <translation>電源オフコマンドを書き込めませんでした</translation>
    </message>
    <message>
        <source>a command could not be written to the logger</source>
        <translation>ロガーにコマンドを書き込めませんでした</translation>
    </message>
    <message>
        <source>The selected template doesn&apos;t match the curent device: </source>
        <translation>選択したテンプレートは現在のデバイスに合いません: </translation>
    </message>
    <message>
        <source>000d 00h00m00s</source>
        <translation>000d 00h00m00s</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>使用メモリ:</translation>
    </message>
    <message>
        <source>Not written: </source>
        <translation>書き込まれていません: </translation>
    </message>
    <message>
        <source>Copy Graph to Clipboard.</source>
        <translation>グラフをクリップボードにコピーしました。</translation>
    </message>
    <message>
        <source>Please save the recording %1 on the computer first: its comment is kept in the recording file.</source>
        <translation>先に記録 %1 をコンピューターに保存してください：コメントは記録ファイルに保存されます。</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>保存しました:</translation>
    </message>
    <message>
        <source>The comment could not be written to %1</source>
        <translation>コメントを %1 に書き込めませんでした</translation>
    </message>
    <message>
        <source>This program saved %1 anew since this recording was opened from it. Open the file again to change it.</source>
        <translation>この記録を開いた後に、このプログラムが %1 を保存し直しました。変更するにはファイルを開き直してください。</translation>
    </message>
    <message>
        <source>The annotations could not be written to %1</source>
        <translation>注記を %1 に書き込めませんでした</translation>
    </message>
    <message>
        <source>The annotations of %1 are kept with the recording until it is saved.</source>
        <translation>%1 の注記は保存されるまで記録と一緒に保持されます。</translation>
    </message>
    <message>
        <source>The annotations of %1 were in no file: its recording was saved with them in %2.</source>
        <translation>%1 の注釈はどのファイルにもありませんでした：記録を注釈と共に %2 に保存しました。</translation>
    </message>
    <message>
        <source>The annotations of %1 were in no file and could not be saved: they are dropped.</source>
        <translation>%1 の注釈はどのファイルにもなく、保存できませんでした：注釈は破棄されます。</translation>
    </message>
    <message>
        <source>The annotations added to %1 are in no file: closing the recording drops them. Close it anyway?</source>
        <translation>%1 に追加した注記はどのファイルにもありません。記録を閉じると失われます。それでも閉じますか?</translation>
    </message>
    <message>
        <source>The comment typed for %1 was written to %2.</source>
        <translation>%1 に入力したコメントを %2 に書き込みました。</translation>
    </message>
    <message>
        <source>The comment typed for %1 could not be written to %2.</source>
        <translation>%1 に入力したコメントを %2 に書き込めませんでした。</translation>
    </message>
    <message>
        <source>The comment typed for %1 is dropped.</source>
        <translation>%1 に入力したコメントは破棄されました。</translation>
    </message>
    <message>
        <source>The recording is in no file on the computer.</source>
        <translation>この記録はコンピューター上のどのファイルにもありません。</translation>
    </message>
    <message>
        <source>The annotations added to %1 are in no file: closing all recordings drops them. Close them anyway?</source>
        <translation>%1 に追加した注記はどのファイルにもありません。すべての記録を閉じると失われます。それでも閉じますか?</translation>
    </message>
    <message>
        <source>Temp.</source>
        <translation>温度</translation>
    </message>
    <message>
        <source>Hum.</source>
        <translation>湿度</translation>
    </message>
    <message>
        <source>Merge: %1 of %2 recordings could not be merged.</source>
        <translation>結合：%2 件の記録のうち %1 件を結合できませんでした。</translation>
    </message>
    <message>
        <source>%1 Temperature Logger Path</source>
        <translation>%1 温度ロガーのパス</translation>
    </message>
    <message>
        <source>%1 Humidity Logger Path</source>
        <translation>%1 湿度ロガーのパス</translation>
    </message>
    <message>
        <source>%1 Final Merge Path</source>
        <translation>%1 結合の出力パス</translation>
    </message>
    <message>
        <source>This file is no valid logger memory dump: %1</source>
        <translation>このファイルは有効なロガーメモリダンプではありません：%1</translation>
    </message>
    <message>
        <source>Cannot read the converted memory dump of %1</source>
        <translation>%1 の変換済みメモリダンプを読み込めません</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>%1 を書き込めません</translation>
    </message>
    <message>
        <source>This file could not be opened as a recording: %1</source>
        <translation>このファイルを記録として開けませんでした：%1</translation>
    </message>
    <message>
        <source>%1 File Open</source>
        <translation>%1 ファイルを開く</translation>
    </message>
    <message>
        <source>This template could not be read: %1</source>
        <translation>このテンプレートを読み込めませんでした：%1</translation>
    </message>
    <message>
        <source>Only an administrator can set the template password.</source>
        <translation>テンプレートのパスワードを設定できるのは管理者だけです。</translation>
    </message>
    <message>
        <source>%1 Home Path</source>
        <translation>%1 ホームフォルダー</translation>
    </message>
    <message>
        <source>%1 Template File Open</source>
        <translation>%1 テンプレートファイルを開く</translation>
    </message>
    <message>
        <source>%1 (*.hex);;%2 (*.vkx)</source>
        <translation>%1 (*.hex);;%2 (*.vkx)</translation>
    </message>
    <message>
        <source>The recording file could not be read: </source>
        <translation>記録ファイルを読み込めませんでした: </translation>
    </message>
    <message>
        <source>Total Records:</source>
        <translation>トータルレコード:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>開始時間:</translation>
    </message>
    <message>
        <source>Started Time: the format is %1</source>
        <translation>開始時間：形式は %1 です</translation>
    </message>
    <message>
        <source>No file name can be built for %1: it would leave the home folder.</source>
        <translation>%1 のファイル名を作れません：ホームフォルダーの外になります。</translation>
    </message>
    <message>
        <source>%1 File Save As...</source>
        <translation>%1 名前を付けて保存...</translation>
    </message>
    <message>
        <source>%1 (*%2);;Text files (*.txt);;Excel files (*.csv);;PDF files (*.pdf)</source>
        <translation>%1 (*%2);;テキストファイル (*.txt);;Excel ファイル (*.csv);;PDF ファイル (*.pdf)</translation>
    </message>
    <message>
        <source>Files of this type cannot be saved: %1</source>
        <translation>この種類のファイルは保存できません：%1</translation>
    </message>
    <message>
        <source>%1 has no file yet: skipped.</source>
        <translation>%1 にはまだファイルがありません：スキップしました。</translation>
    </message>
    <message>
        <source>Only a user allowed to configure loggers can select a template.</source>
        <translation>テンプレートを選択できるのは、ロガーの設定を許可されたユーザーだけです。</translation>
    </message>
    <message>
        <source>The template file cannot be read: </source>
        <translation>テンプレートファイルを読み込めません: </translation>
    </message>
    <message>
        <source>Ready: Connect a %1...</source>
        <translation>準備完了：%1 を接続してください...</translation>
    </message>
    <message>
        <source>Ready: Connect a logger...</source>
        <translation>準備完了：ロガーを接続してください...</translation>
    </message>
    <message>
        <source>Select a Template</source>
        <translation>テンプレートを選択</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: </source>
        <translation>このホームパスは存在しません: </translation>
    </message>
    <message>
        <source>The password was not given: the recording %1 was closed.</source>
        <translation>パスワードが入力されませんでした：記録 %1 を閉じました。</translation>
    </message>
    <message>
        <source>The logger was unplugged while the dialog was open: nothing was changed.</source>
        <translation>ダイアログを開いている間にロガーが取り外されました：何も変更されていません。</translation>
    </message>
    <message>
        <source>Another recording became current meanwhile: nothing was changed.</source>
        <translation>その間に別の記録が現在の記録になりました：何も変更されていません。</translation>
    </message>
    <message>
        <source>Ready, please disconnect logger: </source>
        <translation>準備完了、ロガーを取り外してください: </translation>
    </message>
    <message>
        <source>Stopped, Ready to Restart</source>
        <translation>停止、再開の準備完了</translation>
    </message>
    <message>
        <source>in Delay</source>
        <translation>遅延中</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>開始待ち</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>記録中</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>停止</translation>
    </message>
    <message>
        <source> (file)</source>
        <translation> (ファイル)</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>再起動</translation>
    </message>
    <message>
        <source>There is no users file %1.
Create it with the built-in administrator?</source>
        <translation>ユーザーファイル %1 がありません。
組み込みの管理者で作成しますか？</translation>
    </message>
    <message>
        <source>The users file %1 cannot be written. The program ends.</source>
        <translation>ユーザーファイル %1 を書き込めません。プログラムを終了します。</translation>
    </message>
    <message>
        <source>%1 %2 User: %3 (#%4)</source>
        <translation>%1 %2 ユーザー：%3 (#%4)</translation>
    </message>
    <message>
        <source>The audit trail cannot be written to %1. Its entries are kept and written as soon as it can be.</source>
        <translation>監査証跡を %1 に書き込めません。記録は保持され、書き込めるようになり次第書き込まれます。</translation>
    </message>
    <message>
        <source>%1 Backup Destination Path</source>
        <translation>%1 バックアップ先のパス</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Backup done.
</source>
        <translation>バックアップが完了しました。
</translation>
    </message>
    <message>
        <source>
Success</source>
        <translation>
成功</translation>
    </message>
    <message>
        <source>Backup Failed.
Error</source>
        <translation>バックアップに失敗しました。
エラー</translation>
    </message>
    <message>
        <source>%1 Restore Path</source>
        <translation>%1 復元元のパス</translation>
    </message>
    <message>
        <source>Restore done.
</source>
        <translation>復元が完了しました。
</translation>
    </message>
    <message>
        <source>
Success
Restart the Application...</source>
        <translation>
成功
アプリケーションを再起動してください...</translation>
    </message>
    <message>
        <source>Restore Failed.
Error</source>
        <translation>復元に失敗しました。
エラー</translation>
    </message>
    <message>
        <source>Warning!

Password incorrect, please retry...</source>
        <translation>警告！

パスワードが正しくありません。もう一度入力してください...</translation>
    </message>
    <message>
        <source>This user name is taken: </source>
        <translation>このユーザー名は使用されています: </translation>
    </message>
    <message>
        <source>Remove the %1 disabled users for good?</source>
        <translation>無効な %1 人のユーザーを完全に削除しますか？</translation>
    </message>
    <message>
        <source>Change time out: %1 min</source>
        <translation>ログアウト時間を変更：%1 分</translation>
    </message>
    <message>
        <source>%1 Logger Calibration Path</source>
        <translation>%1 ロガー校正のパス</translation>
    </message>
    <message>
        <source>%1 Calibration Report Pdf Path</source>
        <translation>%1 校正レポート PDF のパス</translation>
    </message>
    <message>
        <source>%1 Reference Calibration File Open</source>
        <translation>%1 基準校正ファイルを開く</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number: the value is kept.</source>
        <translation>&quot;%1&quot; は数値ではありません：値はそのままです。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no number of points (1 or more): the value is kept.</source>
        <translation>&quot;%1&quot; は点数（1以上）ではありません：値はそのままです。</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>設定なし</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今日</translation>
    </message>
    <message>
        <source>The settings could not be saved to %1; the stored settings are unchanged.</source>
        <translation>設定を %1 に保存できませんでした。保存済みの設定は変更されていません。</translation>
    </message>
    <message>
        <source>Calibration certificate not written: %1</source>
        <translation>校正証明書を書き込めませんでした：%1</translation>
    </message>
    <message>
        <source>Calibration file not written: %1</source>
        <translation>校正ファイルを書き込めませんでした：%1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one number: nothing was stored. Type the decimal sign as &quot;.&quot;, without group separators.</source>
        <translation>&quot;%1&quot; は1つの数値ではありません。何も保存されていません。小数点は &quot;.&quot; で入力し、桁区切り記号は使用しないでください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one number: nothing was stored. Type the decimal sign as &quot;.&quot; or &quot;%2&quot;, without group separators.</source>
        <translation>&quot;%1&quot; は1つの数値ではありません。何も保存されていません。小数点は &quot;.&quot; または &quot;%2&quot; で入力し、桁区切り記号は使用しないでください。</translation>
    </message>
    <message>
        <source>Only an administrator can open the preferences.</source>
        <translation>環境設定を開けるのは管理者だけです。</translation>
    </message>
    <message>
        <source>Production was switched off at the logout.</source>
        <translation>ログアウト時に生産がオフになりました。</translation>
    </message>
    <message>
        <source>Only an administrator can back up or restore the user folder.</source>
        <translation>ユーザーフォルダーのバックアップと復元ができるのは管理者だけです。</translation>
    </message>
    <message>
        <source>Only a user with the configure right can run the production.</source>
        <translation>生産を実行できるのは設定権限を持つユーザーだけです。</translation>
    </message>
    <message>
        <source>Only a user with the configure right can upgrade firmware.</source>
        <translation>ファームウェアをアップグレードできるのは設定権限を持つユーザーだけです。</translation>
    </message>
    <message>
        <source>Unknown user name or wrong password.</source>
        <translation>ユーザー名が不明か、パスワードが間違っています。</translation>
    </message>
    <message>
        <source>Restored: %1</source>
        <translation>復元したもの：%1</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>The audit trail holds more than the backup and was kept as it is: %1</source>
        <translation>監査証跡はバックアップより多くを含むため、そのまま残しました：%1</translation>
    </message>
    <message>
        <source>
Restart the Application...</source>
        <translation>
アプリケーションを再起動してください...</translation>
    </message>
    <message>
        <source>The graph&apos;s curve and background were both black: the graph colours were set back to their defaults. Other settings are unchanged.</source>
        <translation>グラフの曲線と背景がどちらも黒でした。グラフの色を既定値に戻しました。その他の設定は変更されていません。</translation>
    </message>
    <message>
        <source>The calibration file from the server was not taken: no recording is current.</source>
        <translation>サーバーの校正ファイルは取り込まれませんでした。選択されている記録がありません。</translation>
    </message>
    <message>
        <source>Calibration not set: the current recording is no logger&apos;s.</source>
        <translation>校正は設定されていません。現在の記録はどのロガーのものでもありません。</translation>
    </message>
    <message>
        <source>The certificate&apos;s template places texts over one another: %1</source>
        <translation>証明書のテンプレートでテキストが重なっています: %1</translation>
    </message>
    <message>
        <source>The logger write is still running: the recording is closed once it has ended.</source>
        <translation>ロガーへの書き込みがまだ実行中です：終了後に記録を閉じます。</translation>
    </message>
    <message>
        <source>The logger write is still running: all recordings are closed once it has ended.</source>
        <translation>ロガーへの書き込みがまだ実行中です：終了後にすべての記録を閉じます。</translation>
    </message>
    <message>
        <source>The logger write is still running: open or create the recording again once it has ended.</source>
        <translation>ロガーへの書き込みがまだ実行中です：終了後にもう一度記録を開くか作成してください。</translation>
    </message>
    <message>
        <source>The audit trail cannot be written to %1, nor can its entries be kept on disk: they are lost if the program ends before it can be written.</source>
        <translation>監査証跡を %1 に書き込めず、記録をディスクに保持することもできません。書き込めるようになる前にプログラムが終了すると、記録は失われます。</translation>
    </message>
    <message>
        <source>%1 &quot;%2&quot;: the logger cannot store the letters %3.
Nothing was written to the logger.</source>
        <translation>%1「%2」：ロガーは文字 %3 を保存できません。
ロガーには何も書き込まれていません。</translation>
    </message>
    <message>
        <source>Audit trail entries waiting to be written: %1</source>
        <translation>書き込み待ちの監査証跡の記録: %1</translation>
    </message>
    <message>
        <source>Audit trail entries waiting to be written: %1 (no more can be kept on disk)</source>
        <translation>書き込み待ちの監査証跡の記録: %1（これ以上ディスクに保存できません）</translation>
    </message>
    <message>
        <source>Calibration Report: select the recording of the logger whose certificate is wanted.</source>
        <translation>校正レポート：証明書が必要なロガーの記録を選択してください。</translation>
    </message>
    <message>
        <source>The calibration report closes every open recording and opens the recordings of the folder %1.
Go on?</source>
        <translation>校正レポートは開いているすべての記録を閉じ、フォルダー %1 の記録を開きます。
続けますか？</translation>
    </message>
    <message>
        <source>The number of points is not set yet: type 1 or more, or press &quot;%1&quot; for the report&apos;s defaults.</source>
        <translation>点数がまだ設定されていません：1 以上を入力するか、「%1」を押してレポートの既定値を使ってください。</translation>
    </message>
    <message>
        <source>Your name &quot;%1&quot;: the logger cannot store the letters %2. It will keep &quot;%3&quot; as the name of who configured it.
Configure the logger with this name?</source>
        <translation>お名前「%1」：ロガーは文字 %2 を保存できません。設定者の名前として「%3」を保存します。
この名前でロガーを設定しますか？</translation>
    </message>
    <message>
        <source>The logger %1 was not configured: nothing was written to it.</source>
        <translation>ロガー %1 は設定されませんでした：何も書き込まれていません。</translation>
    </message>
    <message>
        <source>The logger holds a password of at most 16 bytes: this one takes %1, as letters beyond A to Z take two or more bytes each. The password was not changed.</source>
        <translation>ロガーが保存できるパスワードは最大 16 バイトです：このパスワードは %1 バイトです（A～Z 以外の文字は 1 文字で 2 バイト以上を使います）。パスワードは変更されませんでした。</translation>
    </message>
    <message>
        <source>Logger plugged in: %1</source>
        <translation>接続中のロガー：%1</translation>
    </message>
    <message>
        <source>Recording file: %1</source>
        <translation>記録ファイル：%1</translation>
    </message>
    <message>
        <source>Refused: the rights of your account do not allow this.</source>
        <translation>拒否されました: お使いのアカウントの権限ではこの操作はできません。</translation>
    </message>
    <message>
        <source>The employee number %1 is held by %2.</source>
        <translation>従業員番号 %1 は %2 が使用しています。</translation>
    </message>
    <message>
        <source>Restore cancelled</source>
        <translation>復元をキャンセルしました</translation>
    </message>
    <message>
        <source>%1: open or select the recording of the calibration run first.</source>
        <translation>%1：まず校正の記録を開くか選択してください。</translation>
    </message>
    <message>
        <source>The calibration report is off: tick &quot;%1&quot; to find the set points and calculate.</source>
        <translation>校正レポートはオフです。「%1」にチェックを入れると設定点を検出して計算します。</translation>
    </message>
    <message>
        <source>Internal Temperature</source>
        <translation>内部温度</translation>
    </message>
    <message>
        <source>Internal Humidity (%RH)</source>
        <translation>内部湿度 (%RH)</translation>
    </message>
    <message>
        <source>Internal Light (Lux)</source>
        <translation>内部照度 (Lux)</translation>
    </message>
    <message>
        <source>Ambient Temperature</source>
        <translation>周囲温度</translation>
    </message>
    <message>
        <source>External Temperature</source>
        <translation>外部温度</translation>
    </message>
    <message>
        <source>Files cannot be opened now.</source>
        <translation>現在ファイルを開くことはできません。</translation>
    </message>
    <message>
        <source>The name %1 reads as that of the user %2: the change is not stored.</source>
        <translation>名前 %1 はユーザー %2 の名前と同じに読めます：変更は保存されません。</translation>
    </message>
    <message>
        <source>The name %1 holds a character that does not show (%2): the change is not stored.</source>
        <translation>名前 %1 に表示されない文字 (%2) が含まれています: 変更は保存されません。</translation>
    </message>
    <message>
        <source>Users, passwords and the audit trail cannot be stored there.</source>
        <translation>ユーザー、パスワード、監査証跡をそこに保存できません。</translation>
    </message>
    <message>
        <source>%1 holds another recording. Replacing it replaces its samples, its comment and its %2 annotations with those of %3.</source>
        <translation>%1 には別の記録が入っています。置き換えると、そのサンプル、コメント、%2 件の注釈が %3 のものに置き換わります。</translation>
    </message>
    <message>
        <source>Its comment: %1</source>
        <translation>そのコメント：%1</translation>
    </message>
    <message>
        <source>Replace it?</source>
        <translation>置き換えますか？</translation>
    </message>
    <message>
        <source>%1 is read-only: it was not changed.</source>
        <translation>%1 は読み取り専用です：変更されませんでした。</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>保存されていません：%1</translation>
    </message>
    <message>
        <source>The users file holds accounts that break the rules of this version (an older version stored them). They work as before. Mend them on the User / Admin tab: give another name, or remove the account; a change that keeps or gives a name that breaks a rule is not stored.</source>
        <translation>ユーザーファイルに、このバージョンの規則に反するアカウントがあります（古いバージョンが保存したものです）。これまでどおり使用できます。「ユーザー / 管理者」タブで修正してください: 別の名前を付けるか、アカウントを削除します。規則に反する名前を保持または付与する変更は保存されません。</translation>
    </message>
    <message>
        <source>Zoom Fit to Screen</source>
        <translation>画面に合わせる</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>ズームをリセット</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>タイトルを表示</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <translation>統計を表示</translation>
    </message>
    <message>
        <source>Show Legends</source>
        <translation>凡例を表示</translation>
    </message>
    <message>
        <source>Show Statistics Table</source>
        <translation>統計表を表示</translation>
    </message>
    <message>
        <source>Capture Graph</source>
        <translation>グラフをキャプチャ</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Temperature PDF</source>
        <translation>グラフの範囲を温度 PDF に合わせる</translation>
    </message>
    <message>
        <source>Set Graph&apos;s range to Humidity PDF</source>
        <translation>グラフの範囲を湿度 PDF に合わせる</translation>
    </message>
    <message>
        <source>Set Report Start</source>
        <translation>レポートの開始を設定</translation>
    </message>
    <message>
        <source>Set Report Stop</source>
        <translation>レポートの終了を設定</translation>
    </message>
    <message>
        <source>intTemp.</source>
        <translation>内部温度</translation>
    </message>
    <message>
        <source>intHum.</source>
        <translation>内部湿度</translation>
    </message>
    <message>
        <source>intLight</source>
        <translation>内部照度</translation>
    </message>
    <message>
        <source>ambient T.</source>
        <translation>周囲温度</translation>
    </message>
    <message>
        <source>extTemp.</source>
        <translation>外部温度</translation>
    </message>
    <message>
        <source>The program ends. The Remote path is the setting filePathUA in %1 (modeRemoteFilePathUA=0 there takes this account&apos;s own user folder instead).</source>
        <translation>プログラムを終了します。リモートパスは %1 の設定 filePathUA です（そこで modeRemoteFilePathUA=0 にすると、代わりにこのアカウント自身のユーザーフォルダーを使います）。</translation>
    </message>
    <message>
        <source>The comment typed for %1 can be kept in no file: closing drops it. Close anyway?</source>
        <translation>%1 に入力したコメントはどのファイルにも保存できません。閉じると破棄されます。それでも閉じますか?</translation>
    </message>
    <message>
        <source>The annotations of %1 are in no file until the recording is saved: a recovery copy keeps them meanwhile.</source>
        <translation>%1 の注記は記録が保存されるまでどのファイルにもありません。それまでは復旧用コピーが保持します。</translation>
    </message>
    <message>
        <source>The annotations of %1 are in no file, and the rights of your account do not allow saving them.</source>
        <translation>%1 の注記はどのファイルにもなく、お使いのアカウントの権限では保存できません。</translation>
    </message>
    <message>
        <source>The annotations of %1 were in no file and could not be saved: a recovery copy keeps them, and the next start puts them in a file.</source>
        <translation>%1 の注記はどのファイルにもなく、保存できませんでした。復旧用コピーが保持しており、次回の起動時にファイルに書き込まれます。</translation>
    </message>
    <message>
        <source>What was added to %1 is in no file, and its recovery copy could not be written.</source>
        <translation>%1 に追加した内容はどのファイルにもなく、その復旧用コピーを書き込めませんでした。</translation>
    </message>
    <message>
        <source>When the program ended at %1, it could show nobody what it did: %2</source>
        <translation>プログラムが %1 に終了したとき、行った処理を誰にも表示できませんでした: %2</translation>
    </message>
    <message>
        <source>A recovery copy of what was added to %1 in the session of %2 was found: the rights of that account do not allow saving it, so it was dropped.</source>
        <translation>%2 のセッションで %1 に追加した内容の復旧用コピーが見つかりました。そのアカウントの権限では保存できないため、破棄されました。</translation>
    </message>
    <message>
        <source>A recovery copy keeps what was added to %1 in the session of %2, and no file could be named for it: it stays in %3.</source>
        <translation>%2 のセッションで %1 に追加した内容は復旧用コピーが保持していますが、保存先のファイル名を決められませんでした。%3 に残ります。</translation>
    </message>
    <message>
        <source>A recovery copy keeps what was added to %1 in the session of %2: it could not be put in %3, and stays in %4 for the next start.</source>
        <translation>%2 のセッションで %1 に追加した内容は復旧用コピーが保持しています。%3 に書き込めなかったため、次回の起動まで %4 に残ります。</translation>
    </message>
    <message>
        <source>A recovery copy kept the comment and the annotations added to %1 in the session of %2 (%3): they are in %4 now.</source>
        <translation>%2 のセッション (%3) で %1 に追加したコメントと注記は復旧用コピーが保持していました。現在は %4 にあります。</translation>
    </message>
    <message>
        <source>A recovery copy kept the comment typed for %1 in the session of %2 (%3): it is in %4 now.</source>
        <translation>%2 のセッション (%3) で %1 に入力したコメントは復旧用コピーが保持していました。現在は %4 にあります。</translation>
    </message>
    <message>
        <source>A recovery copy kept the annotations added to %1 in the session of %2 (%3): they are in %4 now.</source>
        <translation>%2 のセッション (%3) で %1 に追加した注記は復旧用コピーが保持していました。現在は %4 にあります。</translation>
    </message>
    <message>
        <source>What was added to %1 earlier is kept in a recovery copy: %2</source>
        <translation>以前 %1 に追加した内容は復旧用コピーに保持されています: %2</translation>
    </message>
    <message>
        <source>What was added to %1 earlier is shown again: %2 holds it.</source>
        <translation>以前 %1 に追加した内容を再び表示しています。%2 に保存されています。</translation>
    </message>
    <message>
        <source>What was added to %1 earlier is in %2: open it to see it.</source>
        <translation>以前 %1 に追加した内容は %2 にあります。表示するにはそのファイルを開いてください。</translation>
    </message>
    <message>
        <source>A graph of several recordings keeps no annotations: nothing was added. Show one recording alone to annotate it.</source>
        <translation>複数の記録のグラフには注記を保持できません。何も追加されませんでした。注記を付けるには記録を 1 つだけ表示してください。</translation>
    </message>
    <message>
        <source>The recording of %1 cannot keep annotations (only multi-sensor LCD recordings keep them): nothing was added.</source>
        <translation>%1 の記録には注記を保持できません (保持できるのはマルチセンサー LCD の記録のみです)。何も追加されませんでした。</translation>
    </message>
    <message>
        <source>Refused: the rights of your account do not allow saving, and an annotation is kept only in the recording&apos;s file: nothing was added.</source>
        <translation>拒否されました: お使いのアカウントの権限では保存できず、注記は記録のファイルにのみ保持されます。何も追加されませんでした。</translation>
    </message>
    <message>
        <source>The recording of %1 was downloaded and added to the list: it is shown once you have ended what you are typing.</source>
        <translation>%1 の記録をダウンロードし、一覧に追加しました。入力を終えると表示されます。</translation>
    </message>
    <message>
        <source>%1: the change is not stored.</source>
        <translation>%1: 変更は保存されません。</translation>
    </message>
    <message>
        <source>backup folder</source>
        <translation>バックアップフォルダー</translation>
    </message>
    <message>
        <source>The users file %1 is not taken. It is left as it is and the program ends.</source>
        <translation>ユーザーファイル %1 は使用しません。そのまま残し、プログラムを終了します。</translation>
    </message>
    <message>
        <source>To start again, put the users file of a backup in its place by hand: move this file aside (keep it for whoever looks into it) and copy the file &quot;ua.bin&quot; of a backup folder of the user folder to %1, for example:</source>
        <translation>再び起動するには、バックアップのユーザーファイルを手作業で戻してください。このファイルを別の場所に移し（調べる人のために残してください）、ユーザーフォルダーのバックアップフォルダーにあるファイル「ua.bin」を %1 にコピーします。例:</translation>
    </message>
    <message>
        <source>Without a backup, move the file aside alone: the next start makes a users file with the built-in administrator alone (an empty password), and says so in the audit trail.</source>
        <translation>バックアップがない場合は、ファイルを移すだけにしてください。次回の起動で組み込み管理者だけ（空のパスワード）のユーザーファイルが作成され、監査証跡に記録されます。</translation>
    </message>
</context>
<context>
    <name>PickedFolder</name>
    <message>
        <source>%1 is a link, not a file of the folder: it was not read.</source>
        <translation>%1 はリンクであり、フォルダー内のファイルではありません。読み込まれませんでした。</translation>
    </message>
</context>
<context>
    <name>ProtectedFolders</name>
    <message>
        <source>%1 lies in the folder where the program keeps its users, audit trail or settings. Nothing was written there; choose another place.</source>
        <translation>%1 は、プログラムがユーザー、監査証跡または設定を保存するフォルダー内にあります。そこには何も書き込まれていません。別の場所を選択してください。</translation>
    </message>
    <message>
        <source>%1 is a file the program reads back (a calibration file or the production log). Nothing was written there; choose another name.</source>
        <translation>%1 はプログラムが読み戻すファイル（校正ファイルまたは生産ログ）です。何も書き込まれていません。別の名前を選んでください。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Total Records:</source>
        <translation>トータルレコード:</translation>
    </message>
    <message>
        <source>Battery:</source>
        <translation>バッテリー:</translation>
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
        <translation>ステータス:</translation>
    </message>
    <message>
        <source>Trip Number:</source>
        <translation>使用回数:</translation>
    </message>
    <message>
        <source>Trips Remaining:</source>
        <translation>使用残回数:</translation>
    </message>
    <message>
        <source>Maximum Temperature:</source>
        <translation>最大温度:</translation>
    </message>
    <message>
        <source>Minimum Temperature:</source>
        <translation>最低温度:</translation>
    </message>
    <message>
        <source>Average Temperature:</source>
        <translation>平均温度:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temp:</source>
        <translation>平均運動温度:</translation>
    </message>
    <message>
        <source>Active Bookmarks:</source>
        <translation>アクティブブックマーク:</translation>
    </message>
    <message>
        <source>Trip Duration:</source>
        <translation>使用時間:</translation>
    </message>
    <message>
        <source>Time within Spec:</source>
        <translation>スペック内温度:</translation>
    </message>
    <message>
        <source>Started Time:</source>
        <translation>開始時間:</translation>
    </message>
    <message>
        <source>Stopped Time:</source>
        <translation>停止時間:</translation>
    </message>
    <message>
        <source>Started by:</source>
        <translation>開始方法:</translation>
    </message>
    <message>
        <source>Stopped by:</source>
        <translation>停止方法:</translation>
    </message>
    <message>
        <source>Memory Used:</source>
        <translation>使用メモリ:</translation>
    </message>
    <message>
        <source>File Created at:</source>
        <translation>ファイル作成日時:</translation>
    </message>
    <message>
        <source>Mean Kinetic Temperature:</source>
        <translation>平均運動温度:</translation>
    </message>
    <message>
        <source>Max.T.</source>
        <translation>最大温度</translation>
    </message>
    <message>
        <source>Min.T.</source>
        <translation>最低温度</translation>
    </message>
    <message>
        <source>Avg.T.</source>
        <translation>平均温度</translation>
    </message>
    <message>
        <source>MKT</source>
        <translation>平均運動温度</translation>
    </message>
    <message>
        <source>Max.H.</source>
        <translation>最大湿度</translation>
    </message>
    <message>
        <source>Min.H.</source>
        <translation>最小湿度</translation>
    </message>
    <message>
        <source>Avg.H.</source>
        <translation>平均湿度</translation>
    </message>
    <message>
        <source>Max.L.</source>
        <translation>最大照度</translation>
    </message>
    <message>
        <source>Min.L.</source>
        <translation>最小照度</translation>
    </message>
    <message>
        <source>Avg.L.</source>
        <translation>平均照度</translation>
    </message>
</context>
<context>
    <name>SaveFailureText</name>
    <message>
        <source>This home path is a file, not a folder: %1</source>
        <translation>このホームパスはフォルダーではなくファイルです: %1</translation>
    </message>
    <message>
        <source>Its folder is a file.</source>
        <translation>そのフォルダーはファイルです。</translation>
    </message>
    <message>
        <source>Its folder does not exist.</source>
        <translation>保存先のフォルダーが存在しません。</translation>
    </message>
    <message>
        <source>There is no space left on the disk.</source>
        <translation>ディスクの空き容量がありません。</translation>
    </message>
    <message>
        <source>The file would be larger than the system allows.</source>
        <translation>ファイルがシステムで許可されているサイズを超えます。</translation>
    </message>
    <message>
        <source>There is no right to write there: the folder or the disk is write-protected.</source>
        <translation>そこに書き込む権限がありません：フォルダーまたはディスクが書き込み禁止です。</translation>
    </message>
    <message>
        <source>A folder has this name.</source>
        <translation>同じ名前のフォルダーがあります。</translation>
    </message>
    <message>
        <source>The system says: %1</source>
        <translation>システムからのメッセージ：%1</translation>
    </message>
    <message>
        <source>This home path doesn&apos;t exist: %1</source>
        <translation>このホームパスは存在しません：%1</translation>
    </message>
    <message>
        <source>The file could not be saved: %1</source>
        <translation>ファイルを保存できませんでした：%1</translation>
    </message>
</context>
<context>
    <name>ScratchFile</name>
    <message>
        <source>The temporary file %1 cannot be made: %2</source>
        <translation>一時ファイル %1 を作成できません：%2</translation>
    </message>
    <message>
        <source>no private temporary folder</source>
        <translation>専用の一時フォルダーがありません</translation>
    </message>
    <message>
        <source>The temporary file %1 cannot be written: %2</source>
        <translation>一時ファイル %1 に書き込めません：%2</translation>
    </message>
    <message>
        <source>The text was not read: the program&apos;s own copy of it in memory, which it reads through /proc/self/fd, could not be made or reached (%1).</source>
        <translation>テキストは読み込まれませんでした。プログラムがメモリ上に作るコピー（/proc/self/fd 経由で読み込みます）を作成できないか、アクセスできませんでした（%1）。</translation>
    </message>
</context>
<context>
    <name>ServerReply</name>
    <message>
        <source>the server&apos;s reply is malformed (compressed, which was not asked for)</source>
        <translation>サーバーの応答が不正です（要求していない圧縮形式です）</translation>
    </message>
    <message>
        <source>the server&apos;s reply is larger than %1 bytes</source>
        <translation>サーバーの応答が %1 バイトを超えています</translation>
    </message>
    <message>
        <source>no complete answer from the server within %1 s</source>
        <translation>%1 秒以内にサーバーから完全な応答がありません</translation>
    </message>
    <message>
        <source>no vendor server is set</source>
        <translation>ベンダーサーバーが設定されていません</translation>
    </message>
    <message>
        <source>no answer from the server (time-out)</source>
        <translation>サーバーから応答がありません（タイムアウト）</translation>
    </message>
    <message>
        <source>the server answered HTTP %1</source>
        <translation>サーバーの応答は HTTP %1 です</translation>
    </message>
    <message>
        <source>the server&apos;s reply is malformed (a head or chunk line too long, or broken framing)</source>
        <translation>サーバーの応答が不正です（ヘッダー行またはチャンク行が長すぎるか、区切りが壊れています）</translation>
    </message>
    <message>
        <source>the request could not be started</source>
        <translation>要求を開始できませんでした</translation>
    </message>
</context>
<context>
    <name>StoreFile</name>
    <message>
        <source>%1 is not a plain file of the program&apos;s own (a link, a special file, a file with a second name or another account&apos;s file): it was neither read nor written.</source>
        <translation>%1 はこのプログラム自身の通常ファイルではありません（リンク、特殊ファイル、別名を持つファイル、または別のアカウントのファイル）。読み込みも書き込みも行われませんでした。</translation>
    </message>
    <message>
        <source>%1 is larger than a file of its kind can be: it was neither read nor written.</source>
        <translation>%1 はこの種類のファイルとしては大きすぎます。読み込みも書き込みも行われませんでした。</translation>
    </message>
    <message>
        <source>The folder %1 is a link to another folder: %2 was neither read nor written there.</source>
        <translation>フォルダー %1 は別のフォルダーへのリンクです。%2 はそこで読み込みも書き込みも行われませんでした。</translation>
    </message>
    <message>
        <source>The folder %1 is not the user folder the program started with (its share or drive may be away, or another folder was put in its place): %2 was neither read nor written there.</source>
        <translation>フォルダー %1 は、プログラムの起動時に使ったユーザーフォルダーではありません（共有やドライブが外れているか、別のフォルダーがその場所に置かれた可能性があります）：%2 はそこで読み取りも書き込みもされませんでした。</translation>
    </message>
    <message>
        <source>The users file %1 is missing from the user folder %2: %3 was neither read nor written there.</source>
        <translation>ユーザーフォルダー %2 にユーザーファイル %1 がありません：%3 はそこで読み取りも書き込みもされませんでした。</translation>
    </message>
    <message>
        <source>%1 is being written by another window, program or account: it was not written now. Try again in a moment.</source>
        <translation>%1 は別のウィンドウ、プログラムまたはアカウントが書き込み中です：今回は書き込まれませんでした。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>%1 is not a lock file of the program&apos;s own (a link, a special file, a folder or another account&apos;s file stands there): %2 cannot be written until it is removed. Remove it, or ask the owner of that folder to.</source>
        <translation>%1 はこのプログラム自身のロックファイルではありません（リンク、特殊ファイル、フォルダーまたは別のアカウントのファイルがあります）：それが削除されるまで %2 は書き込めません。削除するか、そのフォルダーの所有者に削除を依頼してください。</translation>
    </message>
    <message>
        <source>%1 holds no lock of the program&apos;s, and no window holds it: %2 cannot be written until it is removed. Remove it, or ask the owner of that folder to.</source>
        <translation>%1 はプログラムのロックではなく、どのウィンドウも保持していません：削除されるまで %2 は書き込めません。削除するか、そのフォルダーの所有者に依頼してください。</translation>
    </message>
    <message>
        <source>The way to %1 passes %2, a link of another account in a folder that belongs neither to you nor to that account: the link was not followed, and the file was neither read nor written.</source>
        <translation>%1 へのパスは %2 を通ります。これは、あなたにもそのアカウントにも属さないフォルダーにある別のアカウントのリンクです。リンクはたどらず、ファイルは読み込みも書き込みも行われませんでした。</translation>
    </message>
    <message>
        <source>The way to %1 passes %2, a link of another account in a folder that others can write: the link was not followed, and the file was neither read nor written.</source>
        <translation>%1 へのパスは %2 を通ります。これは、他のユーザーが書き込めるフォルダーにある別のアカウントのリンクです。リンクはたどらず、ファイルは読み込みも書き込みも行われませんでした。</translation>
    </message>
    <message>
        <source>The way to %1 passes %2, a link of another account reached through %3, which someone other than you or root could have put there: the link was not followed, and the file was neither read nor written.</source>
        <translation>%1 へのパスは %2 を通ります。これは %3 を経由してたどり着く別のアカウントのリンクで、その経路はあなたまたは root 以外の誰かが置いた可能性があります。リンクはたどらず、ファイルは読み込みも書き込みも行われませんでした。</translation>
    </message>
    <message>
        <source>%1 was not read: the program&apos;s own copy of its text in memory, which it reads through /proc/self/fd, could not be made or reached (%2). The file itself is as it was.</source>
        <translation>%1 は読み込まれませんでした。プログラムがメモリ上に作るテキストのコピー（/proc/self/fd 経由で読み込みます）を作成できないか、アクセスできませんでした（%2）。ファイル自体は元のままです。</translation>
    </message>
    <message>
        <source>%1 is a lock left behind by %2: the program that held it no longer runs, and you may not remove it from that folder. %3 cannot be written until it is removed: ask the owner or an administrator to remove it.</source>
        <translation>%1 は %2 が残したロックです。それを保持していたプログラムはもう動作しておらず、あなたはそのフォルダーから削除できません。削除されるまで %3 は書き込めません：所有者または管理者に削除を依頼してください。</translation>
    </message>
    <message>
        <source>%1 has a second name (a hard link that another account or program made to it), through which it could be changed unseen: it was neither read nor written. Copy it to a new file and put the copy in its place, which ends the second name.</source>
        <translation>%1 には第二の名前（別のアカウントまたはプログラムが作成したハードリンク）があり、そこから気付かれずに変更される可能性があります。読み込みも書き込みも行われませんでした。新しいファイルにコピーし、そのコピーを元の場所に置いてください。これで第二の名前はなくなります。</translation>
    </message>
    <message>
        <source>The way to %1 passes %2, a link with a second name in a folder that others can write, which anyone who can write there could have given it: the link was not followed, and the file was neither read nor written.</source>
        <translation>%1 への経路は %2 を通ります。これは他のユーザーが書き込めるフォルダーにある第二の名前を持つリンクで、そこに書き込める人なら誰でもその名前を付けられました。リンクはたどらず、ファイルの読み込みも書き込みも行われませんでした。</translation>
    </message>
</context>
<context>
    <name>StoreSet</name>
    <message>
        <source>%1 could not be put in place (%2): nothing was changed.</source>
        <translation>%1 を所定の位置に置けませんでした（%2）。何も変更されていません。</translation>
    </message>
    <message>
        <source>the folder was moved or replaced while it was restored</source>
        <translation>復元中にフォルダーが移動または置き換えられました</translation>
    </message>
    <message>
        <source>%1 could not be put in place (%2), and the files already replaced could not all be put back: the program&apos;s next start puts them back.</source>
        <translation>%1 を配置できませんでした (%2)。すでに置き換えたファイルをすべて元に戻すことができませんでした。次回のプログラム起動時に元に戻します。</translation>
    </message>
    <message>
        <source>a link, a folder or a special file has its name</source>
        <translation>リンク、フォルダー、または特殊ファイルがその名前を持っています</translation>
    </message>
    <message>
        <source>the folder was moved or replaced while the files were written</source>
        <translation>ファイルの書き込み中にフォルダーが移動または置き換えられました</translation>
    </message>
</context>
<context>
    <name>VolumeFile</name>
    <message>
        <source>The logger volume %1 holds an unexpected file: %2</source>
        <translation>ロガーのボリューム %1 に想定外のファイルがあります: %2</translation>
    </message>
    <message>
        <source>The logger volume %1 holds a file larger than the logger&apos;s memory: %2</source>
        <translation>ロガーのボリューム %1 にロガーのメモリより大きいファイルがあります: %2</translation>
    </message>
</context>
<context>
    <name>WrittenFile</name>
    <message>
        <source>%1 is not an ordinary file: a link, a pipe or a device has this name. Nothing was written.</source>
        <translation>%1 は通常のファイルではありません。この名前はリンク、パイプまたはデバイスのものです。何も書き込まれていません。</translation>
    </message>
    <message>
        <source>%1 is a link of another account in a folder that others can write: it was not followed. Nothing was written.</source>
        <translation>%1 は、他のユーザーが書き込めるフォルダーにある別のアカウントのリンクです。リンクはたどりませんでした。何も書き込まれていません。</translation>
    </message>
    <message>
        <source>%1 is a link of another account reached through %2, which someone other than you or root could have put there: it was not followed. Nothing was written.</source>
        <translation>%1 は %2 を経由してたどり着く別のアカウントのリンクで、その経路はあなたまたは root 以外の誰かが置いた可能性があります。リンクはたどりませんでした。何も書き込まれていません。</translation>
    </message>
    <message>
        <source>%1 is no longer the file that was opened: it was replaced or moved since. Nothing was written.</source>
        <translation>%1 は開いたときのファイルではなくなっています。その後、置き換えられたか移動されました。何も書き込まれていません。</translation>
    </message>
    <message>
        <source>%1 was made by another program while this file was being saved: it was left as it is. Nothing was written.</source>
        <translation>%1 はこのファイルの保存中に別のプログラムが作成しました: そのままにしてあります。何も書き込んでいません。</translation>
    </message>
    <message>
        <source>%1 is a link of another account in a folder that belongs neither to you nor to that account: it was not followed. Nothing was written.</source>
        <translation>%1 は、あなたにもそのアカウントにも属さないフォルダーにある別のアカウントのリンクです。リンクはたどりませんでした。何も書き込まれていません。</translation>
    </message>
    <message>
        <source>%1 is a link with a second name in a folder that others can write: anyone who can write there could have given it this name, so it was not followed. Nothing was written.</source>
        <translation>%1 は、他のユーザーが書き込めるフォルダーにある第二の名前を持つリンクです。そこに書き込める人なら誰でもこの名前を付けられたため、たどりませんでした。何も書き込まれていません。</translation>
    </message>
    <message>
        <source>%1 has a second name (a hard link to it elsewhere), through which it could be changed unseen: nothing was written. Copy it to a new file in its place, which ends the second name, or write under another name.</source>
        <translation>%1 には第二の名前（別の場所にあるハードリンク）があり、そこから気付かれずに変更される可能性があります。何も書き込まれていません。新しいファイルにコピーして元の場所に置く（これで第二の名前はなくなります）か、別の名前で書き込んでください。</translation>
    </message>
    <message>
        <source>%1 belongs to another account (%2): nothing was written. Save under another name, or ask %2 to remove it.</source>
        <translation>%1 は別のアカウント（%2）のものです。何も書き込まれていません。別の名前で保存するか、%2 に削除を依頼してください。</translation>
    </message>
</context>
<context>
    <name>NamedRecordingFile</name>
    <message>
        <source>%1 is kept: it holds what this recording lacks.</source>
        <translation>%1 は残します: この記録にない内容を含んでいます。</translation>
    </message>
    <message>
        <source>The comment and the annotations of %1 are carried over.</source>
        <translation>%1 のコメントと注記を引き継ぎます。</translation>
    </message>
    <message>
        <source>The comment of %1 is carried over.</source>
        <translation>%1 のコメントを引き継ぎます。</translation>
    </message>
    <message>
        <source>The annotations of %1 are carried over.</source>
        <translation>%1 の注記を引き継ぎます。</translation>
    </message>
    <message>
        <source>Not saved again: %1 holds this recording already.</source>
        <translation>再保存しません: %1 にこの記録が既に含まれています。</translation>
    </message>
    <message>
        <source>Saved:</source>
        <translation>保存しました:</translation>
    </message>
    <message>
        <source>Nothing was written to %1: what would replace it lacks samples it holds.</source>
        <translation>%1 には何も書き込まれませんでした：置き換える内容には、このファイルにある測定値が欠けています。</translation>
    </message>
</context>
<context>
    <name>PrivateFolder</name>
    <message>
        <source>%1 is another account&apos;s folder, or one that could not be closed to others: the program keeps nothing of its own there. Choose another folder, or have its owner give it to you.</source>
        <translation>%1 は別のアカウントのフォルダー、または他者に対して閉じることができなかったフォルダーです。プログラムはそこに自身のものを何も保存しません。別のフォルダーを選ぶか、所有者にフォルダーを譲ってもらってください。</translation>
    </message>
    <message>
        <source>%1 is a link, or the way to it passes a link the program does not follow: the program keeps nothing of its own there. Choose another folder.</source>
        <translation>%1 はリンクであるか、そこへの経路にプログラムがたどらないリンクがあります。プログラムはそこに自身のものを何も保存しません。別のフォルダーを選んでください。</translation>
    </message>
    <message>
        <source>%1 could not be made a folder of your own (%2): the program keeps nothing of its own there.</source>
        <translation>%1 をあなた自身のフォルダーにできませんでした (%2)。プログラムはそこに自身のものを何も保存しません。</translation>
    </message>
</context>
<context>
    <name>RecordJournal</name>
    <message>
        <source>Changes of records cut by the end of the program before their entries were written: %1. The audit trail now says how each ended.</source>
        <translation>記録の変更のうち、項目が書き込まれる前にプログラムの終了で中断されたもの：%1。監査証跡に各変更の結果が記録されました。</translation>
    </message>
    <message>
        <source>Damaged records of the record journal were kept aside in %1: the audit trail names them.</source>
        <translation>記録ジャーナルの破損した記録を %1 に退避しました：監査証跡に記載されています。</translation>
    </message>
</context>
<context>
    <name>RecordDoor</name>
    <message>
        <source>%1 was not changed: its entry in the audit trail could not be kept on disk first.</source>
        <translation>%1 は変更されませんでした：監査証跡の項目を先にディスクに保持できませんでした。</translation>
    </message>
    <message>
        <source>it belongs to another account (%1)</source>
        <translation>別のアカウント（%1）のものです</translation>
    </message>
    <message>
        <source>it is read-only</source>
        <translation>読み取り専用です</translation>
    </message>
    <message>
        <source>Saved: %1 (%2 could not be replaced: %3)</source>
        <translation>保存しました：%1（%2 は置き換えられませんでした：%3）</translation>
    </message>
</context>
<context>
    <name>AccountName</name>
    <message>
        <source>user ID %1</source>
        <translation>ユーザー ID %1</translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>%1 changed while it was being written (another window, program or account replaced or moved it, or its folder): nothing was written. Try again.</source>
        <translation>%1 は書き込み中に変更されました（別のウィンドウ、プログラム、またはアカウントがファイルまたはそのフォルダーを置き換えたか移動しました）。何も書き込まれていません。もう一度お試しください。</translation>
    </message>
</context>
</TS>
