#include "cmainapp.h"

CMainApp::CMainApp(QObject* parent) : QObject(parent) {}

CMainApp::~CMainApp() = default;
