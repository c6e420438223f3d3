#pragma once

// The numbers of the program's commands and of the windows that other code finds by id. A
// command's description and tooltip title are the string-table entry of the same number
// (string_table.h names those entries after these ids).
namespace morvek::base {

enum CommandId : int {
    // The application looks, in the order of the style menu.
    ID_LOOK_WINDOWS_2000 = 210,
    ID_LOOK_OFFICE_XP = 211,
    ID_LOOK_WINDOWS_XP = 212,
    ID_LOOK_OFFICE_2003 = 213,
    ID_LOOK_VS_2005 = 214,
    ID_LOOK_OFFICE_2007_BLUE = 215,
    ID_LOOK_OFFICE_2007_BLACK = 216,
    ID_LOOK_OFFICE_2007_SILVER = 217,
    ID_LOOK_OFFICE_2007_AQUA = 218,
    ID_LOOK_FIRST = ID_LOOK_WINDOWS_2000,
    ID_LOOK_LAST = ID_LOOK_OFFICE_2007_AQUA,

    // The program's own commands.
    ID_NAV_FONT_SIZE = 3000,
    ID_CUSTOMIZE = 3002,
    ID_ENVIRONMENT = 3003,
    ID_TEXT_ZOOM = 3004,
    ID_LOG_WINDOW = 3005,
    ID_OPTICAL_ZOOM = 3006,
    ID_OPTICAL_ZOOM_DEFAULT = 3007,
    ID_ICON_GALLERY = 3008,
    ID_TAG_DESCRIPTION = 3100,
    ID_XML_DISPLAY = 3101,
    // The items of the XML display's menu, one per active XML file.
    ID_XML_FILE_FIRST = 3110,
    ID_XML_FILE_LAST = 3150,
    ID_HISTORY_BACK = 3151,
    ID_HISTORY_FORWARD = 3152,
    ID_HISTORY_LIST = 3153,
    ID_SEARCH = 3154,
    ID_UPDATE = 3155,
    ID_STATISTICS = 3156,

    // The placeholder lines of the XML display's menu before its first filling: 32771 and up.
    ID_XML_MENU_PLACEHOLDER = 32770,

    // The platform's standard commands.
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_CLOSE = 57602,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_PRINT_SETUP = 57606,
    ID_FILE_PRINT = 57607,
    ID_FILE_PRINT_DIRECT = 57608,
    ID_FILE_PRINT_PREVIEW = 57609,
    ID_EDIT_COPY = 57634,
    ID_EDIT_CUT = 57635,
    ID_EDIT_PASTE = 57637,
    ID_EDIT_SELECT_ALL = 57642,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_VIEW_STATUS_BAR = 59393,
};

// Window ids that name the main window's parts (their object names are these numbers).
enum WindowId : int {
    ID_STATUS_LINK_PANE = 120,
    ID_STATUS_TITLE_PANE = 121,
    ID_AREA_BAR = 185,
};

} // namespace morvek::base
