#include "cdownloader.h"

CDownloader::CDownloader(QObject* parent) : QObject(parent) {}
