import QtQuick

// The sign-in screen. Still an empty frame.
Item {
    objectName: "LoginScreen"
}
