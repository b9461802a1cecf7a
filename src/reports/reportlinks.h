#pragma once
// The fixed outside addresses that reports show or link to, in one place, https only.
namespace ReportLinks {

// The edition firm's web site: the target of both logos.
constexpr const char* kFirmSite = "https://www.brelvana.com/";
// The maker's web host name, the caption under the vector logo.
constexpr const char* kLogoCaption = "www.brelvana.com";
// The health agency's flu cleaning document, linked from the heat-treatment report.
constexpr const char* kAgencyFluCleaning =
    "https://www.cdc.gov/flu/resource-center/images/multi-language-pdfs/contamination_cleaning_english_508.pdf";

}  // namespace ReportLinks
