-- The stock list of the sample portal, shown by its database entry.
-- Build Lager.db beside this script with: sqlite3 Lager.db < Lager.sql
-- Columns of every kind the table view knows: integers, reals, text, dates with and without
-- a time of day, empty (NULL) values and GUIDs.
PRAGMA encoding = 'UTF-8';
DROP TABLE IF EXISTS Artikel;
CREATE TABLE Artikel (
    Nr INTEGER PRIMARY KEY,
    Bezeichnung TEXT NOT NULL,
    Lagerort VARCHAR(20),
    Bestand INTEGER,
    Preis REAL,
    Eingang DATE,
    Inventur TIMESTAMP,
    Bemerkung TEXT,
    Kennung GUID
);
INSERT INTO Artikel VALUES
    (9, 'Schraube M4 x 20', 'Regal A1', 1200, 0.05, '2013-06-27', '2013-06-28 08:15:00', NULL,
     '6f9619ff-8b86-d011-b42d-00c04fc964ff'),
    (10, 'Dübel 6 mm', 'Regal A1', 850, 0.04, '2013-06-27', '2013-06-28 08:20:30', 'Nachbestellt',
     '0c7f6f5e-2d3b-4a51-9f3e-5b2f0f7d1a01'),
    (11, 'Winkel verzinkt', 'Regal A2', 40, 1.25, '2013-05-02', '2013-06-28 00:00:00', NULL,
     '8d1c2b3a-4e5f-4a6b-8c7d-9e0f1a2b3c4d'),
    (12, 'Bohrer-Satz HSS', 'Regal B3', 12, 19.9, '2012-11-15', NULL, 'Auslaufartikel', NULL),
    (13, 'Akkuschrauber 18 V', 'Lager Süd', 3, 129.0, '2013-02-01', '2013-06-28 09:05:12', NULL,
     '1f2e3d4c-5b6a-4798-8a7b-6c5d4e3f2a1b'),
    (14, 'Arbeitshandschuhe Gr. 10', 'Regal C1', 75, 2.49, '2013-06-10', '2013-06-28 09:10:00',
     NULL, '2a3b4c5d-6e7f-4809-9a1b-2c3d4e5f6a7b'),
    (15, 'Kabelbinder 200 mm', 'Regal C2', 0, 0.02, NULL, '2013-06-28 09:12:45',
     'Bestand leer', '3b4c5d6e-7f80-4192-a3b4-c5d6e7f8091a'),
    (16, 'Wasserwaage 60 cm', 'Lager Süd', 8, 14.75, '2013-03-18', '2013-06-28 09:20:00', NULL,
     '4c5d6e7f-8091-42a3-b4c5-d6e7f8091a2b'),
    (17, 'Schleifpapier K120', 'Regal B1', 300, 0.35, '2013-06-01', '2013-06-28 09:31:08',
     'Bogen 230 x 280 mm', '5d6e7f80-91a2-43b4-85d6-e7f8091a2b3c'),
    (18, 'Gliedermaßstab 2 m', 'Regal A3', 25, 3.9, '2013-04-22', '2013-06-28 09:40:00', NULL,
     '6e7f8091-a2b3-44c5-96e7-f8091a2b3c4d');
